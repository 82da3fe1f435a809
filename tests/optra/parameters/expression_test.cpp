/*
 * Tests the parameter language from source text to stored values. RunText tokenizes a script,
 * executes it on a fresh ParamText and collects what it left behind: the sections with their
 * items, the item x, and what was printed. The tests are tables of scripts with expected results,
 * covering arithmetic, item order, printing, error messages and running out of memory. Mistakes in
 * a script are reported on standard output and execution still counts as completed; only the
 * memory failure does not.
 */
#include <gtest/gtest.h>

#include <string>

#include "optra/parameters/expression_interpreter.h"
#include "optra/parameters/expression_lexer.h"

namespace vyr {
namespace {

struct Outcome {
  bool completed = false;
  std::string items;    // "section{name:type=text ...} ...", in order.
  std::string printed;  // Standard output.
  ParamItem x;          // The item x of the first section.
};

Outcome RunText(const std::string& source) {
  ParamText text;
  Outcome outcome;
  // Error messages go to standard output as well, so the capture has to enclose the execution.
  testing::internal::CaptureStdout();
  outcome.completed = ExecuteStatements(text, TokenizeExpressionText(source).value());
  outcome.printed = testing::internal::GetCapturedStdout();
  // Holds even when the script has switched to another section or failed halfway. The lookup of x
  // below depends on it.
  EXPECT_EQ(text.CurrentSection().name, "@default");
  if (const ParamItem* x = text.CurrentSection().FindItem("x")) outcome.x = *x;
  for (const ParamSection& section : text.Sections()) {
    outcome.items += section.name + "{";
    for (const ParamItem& item : section.items) {
      // The type's number picks a letter from the literal: i for integer, f for float, s for
      // string, and a question mark for the two lowest values.
      outcome.items +=
          item.name + ":" + "??ifs"[static_cast<int>(item.type)] + "=" + item.text + " ";
    }
    outcome.items += "}";
  }
  return outcome;
}

std::string Repeated(const std::string& text, int count) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

TEST(Expression, ComputesIntegers) {
  // Some cases pin down precedence: 1 | 6 ^ 3 & 2 takes 3 & 2 = 2, then 6 ^ 2 = 4, then 1 | 4 = 5.
  // A shift count wraps at 64, so 1 << 65 equals 1 << 1. The two integers near 2^53 would be equal
  // as doubles, so their result of 0 shows that integers are compared as integers.
  const std::pair<std::string, std::string> kCases[] = {
      {"1_000", "1000"},
      {"0x1F + 0X_10", "47"},
      {"0b101", "5"},
      {"017", "15"},
      {"1 + 2 * 3 - 4", "3"},
      {"(1 + 2) * 3", "9"},
      {"20 - 5 - 3", "12"},
      {"-7 / 2", "-3"},
      {"-7 % 4", "-3"},
      {"1 << 2 + 1", "8"},
      {"1 << 65", "2"},
      {"-8 >> 1", "-4"},
      {"1 | 6 ^ 3 & 2", "5"},
      {"1 || 0 && 0", "1"},
      {"2 && 4", "1"},
      {"2 & 2 == 2", "0"},
      {"1 < 2 == 2 > 1", "1"},
      {"(2 <= 2.0) + (2 >= 2.5) * 2 + (1 != 1.0) * 4", "1"},
      {"9007199254740993 == 9007199254740992", "0"},
      {"~5 + !0 + !7 + +1", "-4"},
      {"1 ? 2 : 0 ? 3 : 4", "2"},
      {"\"\" ? 1 : 0.0 ? 2 : 3", "3"},
      {"int(-3.9) + int(\" 12 mm\") + int(\"none\")", "9"},
      {"1 /* one\n */ + // two\n 2", "3"},
      // Arithmetic wraps and conversion saturates.
      {"0x7FFFFFFFFFFFFFFF + 1", "-9223372036854775808"},
      {"0x8000000000000000 / -1", "-9223372036854775808"},
      {"0x8000000000000000 % -1", "0"},
      {"-0x8000000000000000", "-9223372036854775808"},
      {"18446744073709551617", "1"},
      {"int(9223372036854775808.0)", "9223372036854775807"},
      {"int(-" + Repeated("9", 5000) + ".0)", "-9223372036854775808"},
      {"int(\"-" + Repeated("9", 5000) + "\")", "-9223372036854775808"},
      {"int(0." + Repeated("0", 5000) + "1)", "0"},
      {"int(0.0 * " + Repeated("9", 400) + ".0)", "0"},
      {Repeated("(", kMaxExpressionNesting - 1) + "7" + Repeated(")", kMaxExpressionNesting - 1),
       "7"},
  };
  for (const auto& [expression, value] : kCases) {
    // Cut short because some generated expressions run to thousands of characters.
    SCOPED_TRACE(expression.substr(0, 60));
    const Outcome outcome = RunText("x = " + expression + ";");
    EXPECT_EQ(outcome.x.type, ParamType::kInteger);
    EXPECT_EQ(outcome.x.text, value);
    EXPECT_EQ(outcome.printed, "");
  }
}

TEST(Expression, ComputesFloatsAndStrings) {
  using enum ParamType;
  // Stored floats have 30 decimals, while str() gives 10. Minus joins strings just as plus does:
  // "FF", "101" and "0" make FF1010. An unknown escape such as \q keeps only its letter, and a
  // string without a closing quote ends with its line.
  const std::tuple<std::string, ParamType, std::string> kCases[] = {
      {"1_000.5", kFloat, "1000.5" + Repeated("0", 29)},
      {"7 / 2. - 4", kFloat, "-0.5" + Repeated("0", 29)},
      {"0.1", kFloat, "0.100000000000000005551115123126"},
      {"!0.0", kFloat, "1." + Repeated("0", 30)},
      {"hex(255) + bin(5) - bin(0)", kString, "FF1010"},
      {"hex(-1)", kString, Repeated("F", 16)},
      {"str(1.5) + str(-2) + str(\"!\")", kString, "1.5000000000-2!"},
      {R"("a\tb\n\"\\\q\a\r")", kString, "a\tb\n\"\\q\a\r"},
      {"\"\x95\\\"", kString, "\x95\\"},  // A Shift JIS character that ends in a backslash.
      {"\"unclosed\r\n", kString, "unclosed"},
  };
  for (const auto& [expression, type, value] : kCases) {
    SCOPED_TRACE(expression);
    const Outcome outcome = RunText("x = " + expression + ";");
    EXPECT_EQ(outcome.x.type, type);
    EXPECT_EQ(outcome.x.text, value);
    EXPECT_EQ(outcome.printed, "");
  }
}

TEST(Expression, KeepsSectionsAndItemsInOrderOfFirstMention) {
  // Merely naming an item creates it, with an empty text. Going back to a section adds to it
  // instead of starting a new one. Both branches of ?: and the right side of || are evaluated
  // whatever the condition says, which is why b and c get their values.
  const std::pair<std::string, std::string> kCases[] = {
      {"", "@default{}"},
      {"a = 1; [S] b = 2; [T] [S] c = b; b = \"s\";;", "@default{a:i=1 }S{b:s=s c:i=2 }T{}"},
      {"a = b = S.c = 3", "@default{a:i=3 b:i=3 }S{c:i=3 }"},
      {"a = never + S.none;", "@default{a:i=0 never:i= }S{none:i= }"},
      {"S.v = 4; n = \"S\"; a = n->v + \"S\"->none;", "@default{n:s=S a:i=4 }S{v:i=4 }"},
      {"1 ? (a = 1) : (b = 2); 1 || (c = 3);", "@default{a:i=1 b:i=2 c:i=3 }"},
      {"integer = 1; Integer = 2;", "@default{integer:i=1 Integer:i=2 }"},
  };
  for (const auto& [source, items] : kCases) {
    const Outcome outcome = RunText(source);
    EXPECT_EQ(outcome.items, items) << source;
    EXPECT_EQ(outcome.printed, "") << source;
  }
}

TEST(Expression, PrintsValuesAndPassesThemOn) {
  // Strings are printed as they are, without a line break and without reading % as a format;
  // numbers get a line break. The call returns its argument, so x becomes -3.
  const Outcome outcome = RunText("print(\"%d=\"); print(0.25); x = print(-3);");
  EXPECT_EQ(outcome.printed, "%d=0.2500000000\n-3\n");
  EXPECT_EQ(outcome.x.text, "-3");
}

TEST(Expression, ReportsMistakesWithTheirLineAndGoesOn) {
  const std::string kNoSemicolon = "ERROR: Not found ';' after expression in 1.\n";
  const std::string kTooDeep = "ERROR: Expression is nested too deeply in 1.\n";
  const auto invalid = [](const std::string& symbol) {
    return "ERROR: Invalid type of operand on operator '" + symbol + "' in 1.\n";
  };
  const struct {
    std::string source, x, printed;
  } kCases[] = {
      {"/*\n*/ \"a\\\nb\";\nx = 7 % 0;", "7", "ERROR: Divided by zero in 4.\n"},
      {"x = 7 / 0.0;", "7", "ERROR: Divided by zero in 1.\n"},
      {"x = 7.0 % 2;", "0." + Repeated("0", 30), invalid("%")},
      {"x = 1 + \"a\" + 2;", "1", invalid("+") + kNoSemicolon},
      {"x = 3 * \"a\" + 2;", "5", invalid("*")},
      {"x = 5 || 1.0;", "5", invalid("||")},
      {"x = 5 << 1.0;", "5", invalid("<<")},
      {"x = \"a\" == \"a\";", "a", invalid("==")},
      {"x = -\"a\"; ~1.0;", "a", invalid("-") + invalid("~")},
      {"x = 0xff;", "0", kNoSemicolon},
      {"x = 2 ** 3;", "2", kNoSemicolon},
      {"x = ;", "0", "ERROR: Not found operand in 1.\n"},
      {"x = 1 ? 2;", "2", "ERROR: operator '?:' without ':' in 1.\n"},
      {"x = int1);", "1", "ERROR: There is insufficient '(' in 1.\n"},
      {"x = (1;", "1", "ERROR: There is insufficient ')' in 1.\n"},
      {"x = hex(\"a\"); bin(1.0);", "a",
       "ERROR: Illegal parameter, \"hex( STRING )\" in 1.\n"
       "ERROR: Illegal parameter, \"bin( FLOAT )\" in 1.\n"},
      {"[5; x = 1;", "1", "ERROR: Illegal section name [5] in 1.\n"},
      {"[S x = 1;", "1", "ERROR: Illegal section name 'x' in 1.\n"},
      {"x = S.;", "0", "ERROR: Illegal item name 'S.;' in 1.\n"},
      {"x = 5->a;", "5", "ERROR: Operator -> left operand is NULL in 1.\n"},
      {"x = \"S\"->a;", "S", "ERROR: Operator -> left operand is invalid section \"S\" in 1.\n"},
      {"x = 1;\n$ x = 2;", "1", "ERROR: Unknown charactor in 2.\n"},
      {"x = 1; x=y; x = 2;", "1", "ERROR: Unknown charactor in 1.\n"},
      {"x = 1; x = " + Repeated("(", 50'000) + "2; x = x + 2;", "3", kTooDeep},
      {Repeated("-", 50'000) + "1; x = 3;", "3", kTooDeep},
      {Repeated("a = ", 50'000) + "1; x = 3;", "3", kTooDeep},
      {Repeated("1?1:", 50'000) + "1; x = 3;", "3", kTooDeep},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.source.substr(0, 60));
    const Outcome outcome = RunText(each.source);
    // None of these mistakes counts as a failed execution.
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.x.text, each.x);
    EXPECT_EQ(outcome.printed, each.printed);
  }
}

TEST(Expression, FailsInsteadOfDoublingAStringWithoutEnd) {
  // Each statement doubles the string, so 64 of them would need 2^64 characters; execution has to
  // stop with a message long before that.
  const Outcome outcome = RunText("[S] a = \"x\";" + Repeated("a = a + a;", 64));
  EXPECT_FALSE(outcome.completed);
  EXPECT_EQ(outcome.printed, "ERROR: Not enough memory.\n");
}

}  // namespace
}  // namespace vyr
