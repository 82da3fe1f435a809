/*
 * Converts the values of the parameter language from literals and items, and back into item text.
 * Items store only text and a type, so a value that is assigned and read again passes through its
 * decimal form.
 */
#include "optra/parameters/param_value.h"

#include "optra/parameters/number_text.h"

namespace vyr {
namespace {

// Fixed notation loses small numbers when digits are few: with six, 0.0000001 would read back as
// zero.
constexpr int kItemDecimals = 30;

// The prefix picks the base: "017" is 15, "0x1F" is 1 * 16 + 15 = 31, and a lone "0" counts as
// octal.
int64_t IntegerLiteralValue(std::string_view digits) {
  uint64_t base = digits.starts_with('0') ? 8 : 10;
  if (digits.starts_with("0x") || digits.starts_with("0X")) base = 16;
  if (digits.starts_with("0b") || digits.starts_with("0B")) base = 2;
  if (base == 16 || base == 2) digits.remove_prefix(2);

  uint64_t value = 0;
  for (const char digit : digits) {
    value = value * base + static_cast<uint64_t>(digit <= '9' ? digit - '0' : digit - 'A' + 10);
  }
  return static_cast<int64_t>(value);
}

}  // namespace

ParamValue ParamValue::FromLiteral(const Token& literal) {
  if (literal.kind == TokenKind::kString) return String(literal.text);
  std::string digits = literal.text;
  // Strings have returned by now and keep their underscores.
  std::erase(digits, '_');
  return literal.kind == TokenKind::kFloat ? Float(LeadingDouble(digits))
                                           : Integer(IntegerLiteralValue(digits));
}

ParamValue ParamValue::FromItem(ParamItem& item) {
  if (item.type == ParamType::kUnassigned) item.type = ParamType::kInteger;
  return {item.type, LeadingInteger(item.text), LeadingDouble(item.text), item.text};
}

// The string "0" is true, because only its length counts.
bool ParamValue::IsTrue() const { return IsString() ? !text->empty() : AsDouble() != 0.0; }

std::string ParamValue::AsText(int decimals) const {
  if (IsString()) return *text;
  return IsFloat() ? FormatFixed(real, decimals) : std::to_string(integer);
}

void ParamValue::AssignTo(ParamItem& item) const {
  item.text = AsText(kItemDecimals);
  item.type = type;
}

}  // namespace vyr
