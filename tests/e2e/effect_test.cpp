/*
 * Sends commands to the plugin's effect as a host would and checks its registration, its parameter
 * list, the state of its panel and its answers to errors. Most panel tests import a clip, build an
 * EffectPanel on it, tick boxes and compare the whole panel as one short string from StateOf. What
 * the panel offers follows from the clip's settings, so these are set and the information is
 * fetched before the panel is built. The error tests withhold suites or call the entry point
 * directly with sparse or null records.
 */
#include <stdexcept>

#include "abi/fourcc.h"
#include "tests/e2e/module_test.h"

namespace vyr::test {
namespace {

using editor::EffectInstance;
using editor::EffectPanel;

using Effect = ModuleTest;

TEST_F(Effect, RegistersAndDeclaresItsParameters) {
  const editor::Registration& registration = m_plugin.GetRegistration();
  EXPECT_EQ(registration.name + "|" + registration.matchName + "|" + registration.category,
            "Vyr VR Plugin|VyrVRSourceEffect|Vyr VR");
  EXPECT_EQ(std::tie(registration.kind, registration.interfaceMajor, registration.interfaceMinor,
                     registration.reserved),
            std::tuple(BoxCode("eFKT"), 13, 27, 8));
  const EffectOutput& output = m_plugin.GlobalOutput();
  EXPECT_EQ(std::tie(output.version, output.flags, output.secondFlags, output.parameterCount),
            std::tuple(0xC0601u, 0x4200000u, 8u, 15));

  // Projects store values under these ids.
  std::string declared;
  // Parameter 0 is left out, so the 15 counted above give 14 lines. A line holds id, kind, name,
  // label and whether the box starts ticked: "4 10 Pan|" is id 4 of kind 10 without a label. The
  // ids do not follow the order on the panel, so a parameter that moves must take its id along.
  for (const ParameterDefinition& parameter : std::span(m_plugin.DefaultParameters()).subspan(1)) {
    declared += std::to_string(parameter.id) + " " + std::to_string(int(parameter.kind)) + " " +
                parameter.name + "|" + (parameter.label ? parameter.label : "") +
                (parameter.checkbox.value ? " on\n" : "\n");
  }
  EXPECT_EQ(declared, R"(8 15 |Open Orvel Website
9 15 |Check for Updates
10 15 |Survey...
11 4 |No Conversion
1 4 |Parallax Correction on
2 4 |Automatic Horizontal Correction
14 4 |Tilt Horizontal Correction
15 4 |Roll Horizontal Correction
3 13 Manual Horizontal Correction|
4 10 Pan|
5 10 Tilt|
6 10 Roll|
7 14 |
12 4 |Lens Mask
)");
  const auto& slider = m_plugin.DefaultParameters()[kRollParameter].slider;
  EXPECT_EQ(std::tie(slider.validMinimum, slider.sliderMaximum, slider.precision),
            std::tuple(-5.0f, 5.0f, 1));
}

// A letter for each of "No Conversion", parallax, automatic, tilt and roll correction, the three
// sliders and the lens mask: enabled, disabled or hidden, and a capital when checked.
std::string StateOf(const EffectPanel& panel) {
  std::string state;
  for (int index = kNoConversionParameter; index < kParameterCount; ++index) {
    // The ends of the slider group have no state of their own. They become the spaces that set the
    // five boxes, the sliders and the lens mask apart.
    if (index == kManualGroupStart || index == kManualGroupEnd) {
      state += ' ';
      continue;
    }
    const ParameterDefinition& parameter = panel[ParameterIndex(index)];
    // Hidden is tested first, so a parameter that is both hidden and disabled shows as 'h'.
    const char letter = parameter.uiFlags & kParameterUiHidden     ? 'h'
                        : parameter.uiFlags & kParameterUiDisabled ? 'd'
                                                                   : 'e';
    state += parameter.checkbox.value ? char(std::toupper(letter)) : letter;
  }
  return state;
}

// Tries to tick every correction, whether it is offered or not, so that StateOf shows which ones
// accept it.
void CheckAllCorrections(EffectPanel& panel) {
  for (const auto index :
       {kParallaxParameter, kAutomaticHorizontalParameter, kTiltCorrectionParameter,
        kRollCorrectionParameter, kLensMaskParameter}) {
    panel.Check(index, true);
  }
}

// In the expected strings only enabled corrections have a capital: a disabled or hidden one does
// not take the tick. The size of the calibration decides which levelling is offered, not its
// version. The screen.mp4 clip shows tilt and roll with 128 bytes of either version, but the
// automatic correction with 120.
TEST_F(Effect, OffersOnlyWhatAppliesToTheClip) {
  const struct {
    std::string_view name;
    uint32_t size;
    int32_t version;
    std::string_view state;
  } cases[] = {
      {"srgb.jpg", 128, 2, "eEhEE eee E"},   {"compact.jpg", 128, 2, "eEhdd eee E"},
      {"screen.mp4", 128, 2, "eEhEE eee d"}, {"single.jpg", 128, 2, "edhEE eee d"},
      {"screen.mp4", 128, 1, "eEhEE eee d"}, {"screen.mp4", 120, 1, "eEEhh eee d"},
      {"srgb.jpg", 112, 1, "dEEhh eee d"},
  };
  for (const auto& [name, size, version, state] : cases) {
    const auto clip = Import(name);
    // Changes only the size and version; the calibration itself remains the clip's own.
    clip->SetSettings({size, version, clip->Settings().calibration});
    clip->FetchInformation();
    EffectPanel panel(*clip);
    CheckAllCorrections(panel);
    EXPECT_EQ(StateOf(panel), state) << name << ", " << size << " bytes of version " << version;
    EXPECT_EQ(panel[kSurveyButton].uiFlags, kParameterUiDisabled) << "no country is registered";
  }
}

TEST_F(Effect, NoConversionDisablesTheRestAndKeepsItsValues) {
  const auto clip = Import("srgb.jpg");
  EffectPanel panel(*clip);
  CheckAllCorrections(panel);
  // The corrections turn from 'E' to 'D' and keep their capitals, so the ticks are still there
  // when the box is cleared again.
  panel.Check(kNoConversionParameter, true);
  EXPECT_EQ(StateOf(panel), "EDhDD ddd D");
  panel.Check(kNoConversionParameter, false);
  EXPECT_EQ(StateOf(panel), "eEhEE eee E");
}

TEST_F(Effect, AsksTheImporterAgainAtAResetup) {
  const auto clip = Import("screen.mp4");
  EffectPanel panel(*clip);
  EXPECT_EQ(panel.SequenceData(), (SourceSettingsReply{128, 2, 1, 1, 0}));
  // Without a clip there is no importer to reply. The resetup must succeed and replace the stored
  // reply with the empty one, which shows that the old answer is not simply kept.
  panel.Instance().clip = nullptr;
  EXPECT_EQ(panel.Instance().Send(EffectCommand::kSequenceResetup), 0);
  EXPECT_EQ(panel.SequenceData(), (SourceSettingsReply{0, 0, -1, 0, 0}));
}

TEST_F(Effect, ReportsASuiteThatItCannotAcquire) {
  const std::pair<const char*, EffectCommand> cases[] = {
      {SourceSettingsSuite::kName, EffectCommand::kGlobalSetup},
      {SourceSettingsSuite::kName, EffectCommand::kSequenceSetup},
      {ParameterUtilitySuite::kName, EffectCommand::kUpdateParametersUi}};
  for (const auto& [suite, command] : cases) {
    editor::CurrentBehaviour().withheldSuite = suite;
    // Made anew for each case, after the suite has been withheld, so no suite acquired earlier can
    // hide the failure.
    EffectInstance effect(m_plugin);
    EXPECT_EQ(effect.Send(command), 13);
    EXPECT_EQ(effect.reportedError, "Not able to acquire AEFX Suite.");
  }
}

TEST_F(Effect, PassesTheHostsErrorsBackAndLetsNoExceptionOut) {
  // Sends the parameter setup with a host that offers nothing but the given addParameter, whose
  // failure is then the one that comes back.
  const auto setUpParameters = [this](decltype(EffectInput::addParameter) add) {
    EffectInput input = {};
    input.addParameter = add;
    EffectOutput output = {};
    const EffectUtilities utilities = {};
    input.utilities = &utilities;
    return m_plugin.EffectEntry()(EffectCommand::kParametersSetup, &input, &output, nullptr,
                                  nullptr, nullptr);
  };
  // A status that the host returns or throws comes back unchanged; an exception of another type
  // becomes 4.
  EXPECT_EQ(setUpParameters([](auto, auto) { return 77; }), 77);
  EXPECT_EQ(setUpParameters([](auto, auto) -> HostStatus { throw 78; }), 78);
  EXPECT_EQ(setUpParameters([](auto, auto) -> HostStatus { throw std::logic_error(""); }), 4);

  for (int command = 0; command < 40; ++command) {
    // These nine commands are handled and answer 4 when all their records are null. The others
    // must be ignored with 0, also without records.
    const bool known = std::ranges::count(std::array{1, 3, 4, 5, 6, 8, 13, 14, 29}, command);
    EXPECT_EQ(
        m_plugin.EffectEntry()(EffectCommand(command), nullptr, nullptr, nullptr, nullptr, nullptr),
        known ? 4 : 0);
  }
}

}  // namespace
}  // namespace vyr::test
