/*
 * Checks how lens records travel from expression text into an OPTRA_T and back out as an INI file.
 * Read runs a source string through the tokenizer and interpreter into `text`, then fills `record`
 * from it and keeps the console output. Written saves that record into a scratch folder and
 * returns the file's raw bytes, so line ends count in comparisons. The last two tests go around
 * the fixture's helpers and call the section writer and the expression file loader directly.
 * Messages are compared literally, spelling included.
 */
#include "optra/parameters/optra_param_file.h"

#include <gmock/gmock.h>

#include <clocale>
#include <cmath>
#include <sstream>

#include "optra/parameters/expression_file.h"
#include "optra/parameters/expression_interpreter.h"
#include "optra/parameters/ini_writer.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// GoogleTest allows one stdout capture at a time, so an action must not itself call PrintedBy or
// Read. A failed expectation inside the action also prints into the returned text.
std::string PrintedBy(const auto& action) {
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

class OptraParamFile : public testing::Test {
 protected:
  // The record is filled only if the statements ran without failure. `printed` is replaced by each
  // call, so it holds the messages of the latest Read alone.
  bool Read(const std::string& source) {
    bool read = false;
    printed = PrintedBy([&] {
      read = ExecuteStatements(text, TokenizeExpressionText(source).value()) &&
             ReadOptraParam(record, text);
    });
    return read;
  }

  std::string Written() const {
    EXPECT_TRUE(SaveOptraParam(record, path));
    const auto bytes = platform::ReadWholeFile(path).value();
    return {bytes.begin(), bytes.end()};
  }

  // Declared before `path`, whose initialiser calls it: members are built in declaration order.
  const ScratchFolder folder;
  const std::u16string path = folder.PathOf(u"lens.ini");
  ParamText text;
  OPTRA_T record = {};
  std::string printed;
};

TEST_F(OptraParamFile, WritesBackWhatItReadInTheLibrarysOrder) {
  std::istringstream keys(
      "PIX_input_width PIX_input_height AOV_input_width AOV_input_height output_width "
      "output_height alpha beta hard_compatible left_img_c_center_X left_img_c_center_Y "
      "right_img_c_center_X right_img_c_center_Y img_c_diameter FOV left_eye_lambda "
      "right_eye_lambda left_eye_psi right_eye_psi left_eye_roll right_eye_roll "
      "left_eye_magnify_v right_eye_magnify_v left_eye_magnify_h right_eye_magnify_h "
      "distortion_coeff1 distortion_coeff2 distortion_coeff3 distortion_coeff4 "
      "distortion_coeff5 distortion_coeff6 left_eye_x0 left_eye_y0 right_eye_x0 right_eye_y0 "
      "left_eye_shift_x left_eye_shift_y right_eye_shift_x right_eye_shift_y camera_psi "
      "camera_roll m_left_eye_x0 m_left_eye_y0 m_right_eye_x0 m_right_eye_y0 m_left_eye_lambda "
      "m_left_eye_psi m_left_eye_roll m_right_eye_lambda m_right_eye_psi m_right_eye_roll "
      "is_lambda is_psi is_roll baseline format_version ");
  std::string source = "[OPTRA]\r\n";
  int number = 0;
  for (std::string key; keys >> key;) {
    const bool isInteger =
        key.starts_with("PIX_") || key.starts_with("output_") || key == "hard_compatible";
    // A key's position gives its value: left_eye_psi is the 18th key and becomes -18.250000. A
    // quarter is exact in binary, so the doubles can be compared with EXPECT_EQ.
    std::string value = std::to_string(--number) + (isInteger ? "" : ".250000");
    if (key == "baseline") value = "0.060000";
    if (key == "format_version") value = "\"2.31\"";
    source += key + " = " + value + " ;\r\n";
  }
  ASSERT_TRUE(Read(source));
  EXPECT_EQ(record.left_eye_psi, -18.25);
  // AOV_input_width over PIX_input_width: -3.25 / -1.
  EXPECT_EQ(record.pixel_pitch, 3.25) << "The geometry is derived.";
  EXPECT_EQ(record.baseline, 0.0) << "It is only written.";
  // With six decimals this prints as 0.060000 again, the text in the source.
  record.baseline = 0.0600004;
  EXPECT_EQ(Written(), source);
}

// Fractions are cut, not rounded, a string yields its leading number, and integers out of range
// stop at the nearest limit. Doubles overflow to infinity or underflow to zero.
TEST_F(OptraParamFile, ConvertsBetweenTypesWithAWarning) {
  ASSERT_TRUE(Read(R"([OPTRA] PIX_input_width = 3.9; PIX_input_height = "12.7 px";
      output_width = 99_999_999_999; output_height = -99_999_999_999_999_999_999.0;
      FOV = " +1.9e5"; alpha = "-1e999"; beta = "1e-999"; format_version = 3;
      tf_mode = 4; mask_shrink_angle = 7;)"));
  EXPECT_EQ(std::tuple(record.PIX_input_width, record.PIX_input_height), std::tuple(3, 12));
  EXPECT_EQ(std::tuple(record.output_width, record.output_height),
            std::tuple(INT32_MAX, INT32_MIN));
  EXPECT_EQ(std::tuple(record.FOV, record.alpha, record.beta),
            std::tuple(190000.0, -HUGE_VAL, 0.0));
  EXPECT_EQ(std::tuple(record.tf_mode, record.mask_shrink_angle), std::tuple(4, 7.0));
  EXPECT_STREQ(record.format_version, "3");
  // AOV_input_width is reported missing right after the PIX items, before anything about
  // output_width: the lookup order is the reader's, not the text's.
  EXPECT_THAT(printed, StartsWith("WARNNING: ini_get() read double item OPTRA.PIX_input_width\n"
                                  "WARNNING: ini_get() read string item OPTRA.PIX_input_height\n"
                                  "WARNNING: Not found OPTRA.AOV_input_width;\n"));
  EXPECT_THAT(printed, HasSubstr("WARNNING: ini_get() read string item OPTRA.FOV\n"));
}

// The section name is case-sensitive, and without it the record stays untouched. With an empty
// section the read succeeds, and missing items overwrite old values with zero or an empty string.
TEST_F(OptraParamFile, NeedsTheSectionButNoneOfItsItems) {
  record.FOV = 1;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Read("[optra] FOV = 2;"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ERROR!: Cannot find [OPTRA] section in ini file.\n");
  EXPECT_EQ(record.FOV, 1);

  EXPECT_TRUE(Read("[OPTRA]"));
  EXPECT_EQ(record.FOV, 0);
  EXPECT_STREQ(record.format_version, "");
  EXPECT_EQ(std::ranges::count(printed, '\n'), 73);
}

TEST_F(OptraParamFile, IgnoresTheHostsLocale) {
  // glibc searches LOCPATH for locales, so it must be set before setlocale. "German" is the name
  // Windows knows.
  SetEnvironment("LOCPATH", FixturePath(""));
  ASSERT_TRUE(std::setlocale(LC_NUMERIC, "decimal_comma") || std::setlocale(LC_NUMERIC, "German"));
  EXPECT_EQ(std::to_string(0.5), "0,500000");
  EXPECT_TRUE(Read("[OPTRA] print(a = 1.5); FOV = str(a + 0.25);"));
  EXPECT_THAT(printed, StartsWith("1.5000000000\n"));
  EXPECT_THAT(Written(), HasSubstr("\r\nFOV = 1.750000 ;\r\n"));
  // The locale belongs to the whole process. Left in place, it would put commas into the numbers
  // other tests build with std::to_string.
  std::setlocale(LC_NUMERIC, "C");
}

TEST_F(OptraParamFile, ReportsWhatItCannotWrite) {
  using enum OptraIniItem::Type;
  // Name, " = ", two quotes and " ;\r\n" take ten characters, so the text fills up the rest.
  // `lineLength` must be at least 10, or the unsigned subtraction wraps.
  const auto stringItem = [](size_t lineLength) {
    return OptraIniItem{.name = "s", .m_eType = kString, .text = std::string(lineLength - 10, 'x')};
  };
  // A line may hold 255 characters: 251 letters with brackets and line end just fit, 252 do not.
  // -1e308 fails because it prints over 300 digits. An empty message also means that success is
  // expected.
  const std::pair<OptraIniSection, std::string> kCases[] = {
      {{std::string(251, 'S'), {stringItem(255)}}, ""},
      {{std::string(252, 'S'), {}}, "Error : StringCchPrintfA(section) hr=0x8007007A \n"},
      {{"S", {stringItem(256)}}, "Error : WriteForFile(s) \n"},
      {{"S", {{.name = "f", .m_eType = kFloat, .real = -1e308}}}, "Error : WriteForFile(f) \n"},
      {{"S", {{.name = "u"}}}, "Error : m_eType = 0 \nError : WriteForFile(u) \n"},
  };
  for (const auto& each : kCases) {
    auto file = platform::File::Create(path).value();
    EXPECT_EQ(PrintedBy([&] { EXPECT_EQ(WriteIniSection(each.first, file), each.second.empty()); }),
              each.second);
  }
  // The loop has left the file in place, so it can be opened here for reading, which makes the
  // write fail.
  auto readOnly = platform::File::Open(path).value();
  EXPECT_THAT(PrintedBy([&] { EXPECT_FALSE(WriteOptraParam(record, readOnly)); }),
              StartsWith("Error : WriteFile(section) dwError="));
}

// Descrambling inverts each byte. The extension's case does not matter, and only the last
// extension counts, so lens.pin.ini is read as it is.
TEST_F(OptraParamFile, DescramblesOnlyPinFiles) {
  const std::vector<uint8_t> scrambled = {0xFF ^ '4', 0xFF ^ '2'};
  EXPECT_EQ(LoadExpressionFile(folder.Write(u"lens.PIN", scrambled)).value().at(0).text, "42");
  EXPECT_EQ(LoadExpressionFile(folder.Write(u"lens.pin.ini", "42")).value().at(0).text, "42");
  EXPECT_FALSE(LoadExpressionFile(folder.PathOf(u"missing.pin")));
}

}  // namespace
}  // namespace vyr::test
