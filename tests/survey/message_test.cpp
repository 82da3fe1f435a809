#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "survey/survey_value.h"
#include "survey/usage_messages.h"
#include "survey/xml_usage_survey.h"
#include "tests/support/environment.h"
#include "tests/support/xml_items.h"

namespace vyr::test {
namespace {

using enum SurveyItemId;

XmlItems Parsed(const std::string& message) {
  const ScratchFolder folder;
  return ReadXmlItems(folder.Write(u"message.xml", message)).value();
}

// "Name=text" of the items whose name starts with `prefix`, without it, in alphabetical order.
std::string Listed(const XmlItems& items, const std::string& prefix) {
  std::string list;
  for (const auto& [name, text] : items) {
    if (name.starts_with(prefix)) list += name.substr(prefix.size()) + "=" + text + " ";
  }
  return list;
}

TEST(SurveyMessage, HasAFixedLayout) {
  CXMLUsageSurvey message;
  message.AddIntItem(kCpuCount, -1);
  message.AddItem(kCameraName, "b");
  message.AddItem(kCameraName, "\xC3\xA9");
  message.AddItem(kCameraName, "0");
  message.AddItem(kLensName, "");
  message.AddItem(SurveyItemId{24}, "has no name");
  message.AddWideItem(kPluginType, u"<\xD800");
  EXPECT_EQ(message.WriteSurveyXml() + message.WriteAgreementXml(), "");

  message.SetAppVersion(u"1.2.3.4");
  message.SetAppVersion(u"");
  const std::string start =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<Sondrix Format=\"0001\">\n"
      "\t<AppInfo Name=\"Vyr VR Plugin\" Version=\"1.2.3.4\"";
  EXPECT_EQ(message.WriteAgreementXml(), start + "/>\n</Sondrix>\n");
  EXPECT_EQ(message.WriteSurveyXml(), start +
                                          ">\n"
                                          "\t\t<PLUGIN_TYPE Type=\"Dax\">&lt;\uFFFD</PLUGIN_TYPE>\n"
                                          "\t\t<SIW_CPU_NUM Type=\"Dax\">-1</SIW_CPU_NUM>\n"
                                          "\t\t<CameraName Type=\"Dax\">0</CameraName>\n"
                                          "\t\t<CameraName Type=\"Dax\">b</CameraName>\n"
                                          "\t\t<CameraName Type=\"Dax\">\xC3\xA9</CameraName>\n"
                                          "\t</AppInfo>\n"
                                          "</Sondrix>\n");
}

TEST(SurveyMessage, CleansEscapesAndThenLimitsItsValues) {
  const auto letters = [](size_t count) { return std::string(count, 'a'); };
  const std::pair<std::string, std::string> kCases[] = {
      {"R&D <x> ]]> ]> &amp;", "R&amp;D &lt;x> ]]&gt; ]> &amp;amp;"},
      {"\u00E9\u8996\U0001F3A5", "\u00E9\u8996\U0001F3A5"},
      {std::string("\0\x1F\n\x7F\u0085\uFFFF", 9), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xFF-\xC0\x80-\xE8\xA6", "\uFFFD-\uFFFD\uFFFD-\uFFFD\uFFFD"},
      {letters(300), letters(256)},
      {letters(253) + "\u8996z", letters(253) + "\u8996"},
      {letters(254) + "\u8996", letters(254)},
      {letters(254) + "\x01", letters(254)},
      {letters(251) + "&z", letters(251) + "&amp;"},
      {letters(252) + "&", letters(252)},
  };
  for (const auto& [text, value] : kCases)
    EXPECT_EQ(LimitSurveyValue(EscapeSurveyValue(text)), value);
}

TEST(SurveyMessage, IsWellFormedWhateverBytesAClipHolds) {
  ASSERT_THROW(Parsed("<a><b><c>\x01</c></b></a>"), std::bad_optional_access);
  constexpr std::string_view kAwkward = "]]]>>&<;a\xED\xEF\xBF\xBE\xF4\xF0\x90\xA0";
  std::mt19937 random(1);
  CXMLUsageSurvey message;
  message.SetAppVersion(u"1");
  for (int item = 0; item < 1000; ++item) {
    std::string text(random() % 200, '\0');
    for (char& c : text)
      c = item % 2 ? kAwkward[random() % kAwkward.size()] : static_cast<char>(random());
    message.AddItem(kLensName, text);
  }
  EXPECT_NO_THROW(Parsed(message.WriteSurveyXml()));
}

TEST(SurveyMessage, DescribesTheComputerAndTwoOfItsGraphicsAdapters) {
  const auto items = [](const CPCInfo& info) { return Parsed(WriteEffectMessage(u"1", info, {})); };
  EXPECT_EQ(Listed(items({}), "SIW_"), "CPU_NUM=-1 GPU_NUM=0 RAM=0 ");
  EXPECT_EQ(Listed(items({}), "SIM_"), "CPU_NUM=-1 GPU1_VRAM=-1 GPU2_VRAM=-1 GPU_NUM=-1 RAM=-1 ");
  const CPCInfo info = {{u"n", u"v", u"m", u"p", u"c", 2, UINT64_MAX},
                        {{u"x", 10}, {u"y", 20}, {u"z", 30}}};
  EXPECT_EQ(
      Listed(items(info), "SIW_"),
      "CPU=c CPU_NUM=2 GPU1=x GPU1_VRAM=10 GPU2=y GPU2_VRAM=20 GPU_NUM=3 RAM=9223372036854775807 "
      "baseboardManufacturer=m baseboardProduct=p csproductName=n csproductVendor=v ");
}

TEST(SurveyMessage, CountsTheSettingsThatTheClipsLevelOffers) {
  // Ten requests, in which the first setting is on once, the second twice, and so on.
  const auto itemsAtLevel = [](int32_t level) {
    ClipSurveyRecord record;
    SetSurveySettingsLevel(record, level);
    for (int request = 0; request < 10; ++request) {
      const auto onFor = [request](int count) { return request < count ? 1 : 2 * (request % 2); };
      CountSettingsUsage(record,
                         {.calibration = {},
                          .parallaxCorrection = onFor(1),
                          .automaticHorizontalCorrection = onFor(2),
                          .pan = request < 3 ? 0.1 : 0,
                          .tilt = request < 4 ? -1 : -0.0,
                          .roll = request < 5 ? std::nan("") : 0,
                          .noConversion = onFor(6),
                          .lensMask = onFor(7),
                          .tiltCorrection = onFor(8),
                          .rollCorrection = onFor(9)},
                         level);
    }
    EXPECT_TRUE(record.sendAtClose);
    return Parsed(WriteClipMessage(u"1", {}, record));
  };
  const char* const kCounters[] = {"ParallaxOn",        "ParallaxOff",      "HorizontalOn",
                                   "HorizontalOff",     "PanNonZero",       "PanZero",
                                   "TiltNonZero",       "TiltZero",         "RollNonZero",
                                   "RollZero",          "FisheyeModeOn",    "FisheyeModeOff",
                                   "LensMaskOn",        "LensMaskOff",      "HorizontalTiltOn",
                                   "HorizontalTiltOff", "HorizontalRollOn", "HorizontalRollOff"};
  const char* const kCountsByLevel[] = {
      "1 9 2 8 3 7 4 6 5 5 -1 -1 -1 -1 -1 -1 -1 -1 ",
      "1 9 2 8 3 7 4 6 5 5 6 4 7 3 -1 -1 -1 -1 ",
      "1 9 -1 -1 3 7 4 6 5 5 6 4 7 3 8 2 9 1 ",
      "1 9 -1 -1 3 7 4 6 5 5 6 4 7 3 8 2 9 1 ",
  };
  for (int32_t level = 0; level < 4; ++level) {
    const XmlItems items = itemsAtLevel(level);
    std::string counts;
    for (const std::string counter : kCounters) counts += items.at("UI_" + counter + "Num") + " ";
    EXPECT_EQ(counts, kCountsByLevel[level]);
  }
}

TEST(SurveyMessage, CountsChangesOfTheEffectsParametersFromTheirDefaults) {
  EffectUsageStats stats;
  stats.SetUp(u"editor.exe", u"24.0.0.1");
  stats.openWebPage.value = INT64_MAX;
  stats.CountButton(EffectButton::kWebPage);
  stats.CountButton(EffectButton::kCheckForUpdates);
  // The first update has the defaults; then the first setting changes once, the second twice, ...
  for (int update = 0; update < 12; ++update) {
    const auto after = [update](int changes) { return std::min(update, changes) % 2; };
    stats.CountParamChanges({.calibration = {},
                             .parallaxCorrection = 1 - after(1),
                             .automaticHorizontalCorrection = after(2),
                             .pan = 0.5 * after(3),
                             .tilt = 0.5 * after(4),
                             .roll = 0.5 * after(5),
                             .noConversion = after(6),
                             .lensMask = after(7),
                             .tiltCorrection = after(8),
                             .rollCorrection = after(9)});
  }
  XmlItems items = Parsed(WriteEffectMessage(u"1", {}, stats));
  EXPECT_EQ(Listed(items, "ParentApp"), "Name=editor.exe Version=24.0.0.1 ");
  std::erase_if(items, [](const auto& item) { return item.second == "-1"; });
  EXPECT_EQ(Listed(items, "UI_"),
            "CheckVerUp=1 FisheyeModeNum=6 HorizontalNum=2 HorizontalRollNum=9 HorizontalTiltNum=8 "
            "LensMask=7 OpenHP=9223372036854775807 PanNum=3 ParallaxNum=1 RollNum=5 TiltNum=4 ");
}

TEST(SurveyMessage, OfEitherKindHasEveryNumberOnce) {
  const std::string effect = WriteEffectMessage(u"1", {}, {});
  const std::string clip = WriteClipMessage(u"1", {}, {});
  // A repeated element would show as a joined text.
  for (const XmlItems& items : {Parsed(effect), Parsed(clip)}) {
    EXPECT_THAT(items, testing::SizeIs(8 + 1 + 18 + 11));
    EXPECT_THAT(items, testing::Each(testing::Pair(testing::_, testing::AnyOf("0", "-1"))));
  }
}

}  // namespace
}  // namespace vyr::test
