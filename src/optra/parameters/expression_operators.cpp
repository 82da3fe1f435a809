/*
 * Computes what operators and built-in functions yield for given values, keeping no state between
 * calls. One table, kBinaryOperators, holds both the binding level, which IsBinaryOperator
 * compares for the interpreter, and the functions to run. ApplyBinaryOperator deals with strings
 * itself and passes pairs of numbers to ApplyToNumbers, which uses integer arithmetic when both
 * are integers and doubles otherwise. Problems are printed, and a value still comes back so that
 * evaluation can go on.
 */
#include "optra/parameters/expression_operators.h"

#include <functional>
#include <new>

#include "optra/parameters/number_text.h"
#include "optra/parameters/print_stdout.h"

namespace vyr {
namespace {

constexpr int kPrintedDecimals = 10;
constexpr int64_t kShiftCountMask = 63;

void PrintInvalidOperand(const Token& token) {
  PrintStdout("ERROR: Invalid type of operand on operator '%s' in %d.\n", token.text.c_str(),
              token.line);
}

// Computes on unsigned values because signed overflow is undefined: the largest integer plus 1
// becomes the smallest.
template <typename Operation>
int64_t Wrapping(int64_t a, int64_t b) {
  return static_cast<int64_t>(Operation{}(static_cast<uint64_t>(a), static_cast<uint64_t>(b)));
}

int64_t Negate(int64_t value) { return Wrapping<std::minus<>>(0, value); }
// Shifting by 64 or more, or by a negative count, is undefined. The mask keeps counts from 0 to
// 63, so a shift by 65 shifts by 1.
int64_t ShiftLeft(int64_t a, int64_t b) { return a << (b & kShiftCountMask); }
// The sign is kept: -8 >> 1 is -4.
int64_t ShiftRight(int64_t a, int64_t b) { return a >> (b & kShiftCountMask); }
// The processor traps on the smallest integer divided by -1.
int64_t Quotient(int64_t a, int64_t b) { return b == -1 ? Negate(a) : a / b; }
// Every integer divides by -1 without remainder, so 0 is exact, and it avoids the same trap as in
// Quotient.
int64_t Remainder(int64_t a, int64_t b) { return b == -1 ? 0 : a % b; }

template <typename Predicate, typename Number>
int64_t Truth(Number a, Number b) {
  return Predicate{}(a, b) ? 1 : 0;
}

template <typename Predicate>
ParamValue CompareDoubles(double a, double b) {
  return ParamValue::Integer(Truth<Predicate>(a, b));
}

template <typename Operation>
ParamValue ComputeDoubles(double a, double b) {
  return ParamValue::Float(Operation{}(a, b));
}

struct BinaryOperator {
  std::string_view text;
  int level;
  int64_t (*onIntegers)(int64_t, int64_t);
  ParamValue (*onDoubles)(double, double) = nullptr;  // None: it takes integers only.
};

// Compared doubles also give the integers 1 and 0, so the result can be an operand of && and ||,
// which refuse doubles.
template <typename Predicate>
constexpr BinaryOperator Comparison(std::string_view text, int level) {
  return {text, level, Truth<Predicate, int64_t>, CompareDoubles<Predicate>};
}

template <typename Operation>
constexpr BinaryOperator Arithmetic(std::string_view text, int level) {
  return {text, level, Wrapping<Operation>, ComputeDoubles<Operation>};
}

// The rows are ordered by level, loosest first; the check below reads the highest level from the
// last row.
constexpr BinaryOperator kBinaryOperators[] = {
    {"||", 0, Truth<std::logical_or<>, int64_t>},
    {"&&", 1, Truth<std::logical_and<>, int64_t>},
    {"|", 2, Wrapping<std::bit_or<>>},
    {"^", 3, Wrapping<std::bit_xor<>>},
    {"&", 4, Wrapping<std::bit_and<>>},
    Comparison<std::equal_to<>>("==", 5),
    Comparison<std::not_equal_to<>>("!=", 5),
    Comparison<std::less<>>("<", 6),
    Comparison<std::less_equal<>>("<=", 6),
    Comparison<std::greater<>>(">", 6),
    Comparison<std::greater_equal<>>(">=", 6),
    {"<<", 7, ShiftLeft},
    {">>", 7, ShiftRight},
    Arithmetic<std::plus<>>("+", 8),
    Arithmetic<std::minus<>>("-", 8),
    Arithmetic<std::multiplies<>>("*", 9),
    {"/", 9, Quotient, ComputeDoubles<std::divides<>>},
    {"%", 9, Remainder},
};
// Adding a tighter level without raising kBinaryLevels stops the build; the interpreter would
// otherwise never ask for it.
static_assert(std::end(kBinaryOperators)[-1].level == kBinaryLevels - 1);

const BinaryOperator* FindBinaryOperator(const Token& token) {
  for (const BinaryOperator& each : kBinaryOperators) {
    if (token.Is(each.text)) return &each;
  }
  return nullptr;
}

bool ApplyToNumbers(const Token& binary, ParamValue& left, const ParamValue& right) {
  // Dereferenced without a check: the token must be one that IsBinaryOperator has accepted.
  const BinaryOperator& rule = *FindBinaryOperator(binary);
  const bool integers = left.IsInteger() && right.IsInteger();
  if (!integers && !rule.onDoubles) {
    PrintInvalidOperand(binary);
    // Here % differs from the other integer operators: it yields 0.0 and counts as applied, so 5.5
    // % 2 + 1 goes on to 1.0.
    if (!binary.Is("%")) return false;
    left = ParamValue::Float(0.0);
  } else if ((binary.Is("/") || binary.Is("%")) && !right.IsTrue()) {
    // The left operand stays as the result, so 7 / 0 gives 7, and evaluation goes on.
    PrintStdout("ERROR: Divided by zero in %d.\n", binary.line);
  } else if (integers) {
    left = ParamValue::Integer(rule.onIntegers(left.integer, right.integer));
  } else {
    // One double is enough to get here: 7 / 2 is 3, but 7 / 2.0 is 3.5.
    left = rule.onDoubles(left.AsDouble(), right.AsDouble());
  }
  return true;
}

// A string gives the number at its front, "12abc" becoming 12, and a double loses its fraction,
// -2.7 becoming -2.
ParamValue ToInteger(const ParamValue& value) {
  if (value.IsString()) return ParamValue::Integer(LeadingInteger(*value.text));
  return value.IsFloat() ? ParamValue::Integer(TruncateToInteger(value.real)) : value;
}

ParamValue ToDigits(const Token& function, ParamValue value, int base) {
  if (value.IsInteger()) {
    // The cast exposes the bits of a negative number, so hex(-1) is a string of sixteen F.
    return ParamValue::String(FormatDigits(static_cast<uint64_t>(value.integer), base));
  }
  PrintStdout("ERROR: Illegal parameter, \"%s( %s )\" in %d.\n", function.text.c_str(),
              value.IsFloat() ? "FLOAT" : "STRING", function.line);
  return value;
}

}  // namespace

bool IsBinaryOperator(const Token& token, int level) {
  const BinaryOperator* rule = FindBinaryOperator(token);
  return rule && rule->level == level;
}

bool ApplyBinaryOperator(const Token& binary, ParamValue& left, const ParamValue& right) {
  if (!left.IsString() && !right.IsString()) return ApplyToNumbers(binary, left, right);
  if (left.IsString() && right.IsString() && (binary.Is("+") || binary.Is("-"))) {
    // Checked before appending, so the oversized string is never built. The exception passes
    // through the interpreter and ends the whole run, not just the statement.
    if (left.text->size() + right.text->size() > kMaxJoinedStringSize) throw std::bad_alloc();
    *left.text += *right.text;
    return true;
  }
  PrintInvalidOperand(binary);
  return false;
}

bool IsUnaryOperator(const Token& token) {
  return token.Is("+") || token.Is("-") || token.Is("~") || token.Is("!");
}

ParamValue ApplyUnaryOperator(const Token& unary, ParamValue operand) {
  if (operand.IsString() || (operand.IsFloat() && unary.Is("~"))) {
    PrintInvalidOperand(unary);
    return operand;
  }
  // Strings and doubles have returned above, so the operand is an integer.
  if (unary.Is("~")) return ParamValue::Integer(~operand.integer);
  if (unary.Is("-")) {
    return operand.IsFloat() ? ParamValue::Float(-operand.real)
                             : ParamValue::Integer(Negate(operand.integer));
  }
  if (unary.Is("!")) {
    // The result keeps the operand's type: !0 is 1 and !0.0 is 1.0.
    const int isZero = operand.IsTrue() ? 0 : 1;
    return operand.IsFloat() ? ParamValue::Float(isZero) : ParamValue::Integer(isZero);
  }
  return operand;
}

bool IsBuiltInFunction(const Token& token) {
  return token.Is("int") || token.Is("hex") || token.Is("bin") || token.Is("str") ||
         token.Is("print");
}

ParamValue ApplyBuiltInFunction(const Token& function, ParamValue argument) {
  if (function.Is("int")) return ToInteger(argument);
  if (function.Is("hex")) return ToDigits(function, std::move(argument), 16);
  if (function.Is("bin")) return ToDigits(function, std::move(argument), 2);
  std::string text = argument.AsText(kPrintedDecimals);
  if (function.Is("str")) return ParamValue::String(std::move(text));
  // A number gets a line of its own, while a string has to bring its line breaks. Passing the text
  // as an argument, not as the format, prints its percent signs unchanged.
  PrintStdout(argument.IsString() ? "%s" : "%s\n", text.c_str());
  // print hands its argument on, so it can stand inside a larger expression.
  return argument;
}

}  // namespace vyr
