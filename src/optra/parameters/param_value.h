// The values that the parameter language computes with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "optra/parameters/expression_lexer.h"
#include "optra/parameters/param_text.h"

namespace vyr {

// The field that `type` names holds the value. A value read from an item fills all three.
struct ParamValue {
  ParamType type = ParamType::kInteger;
  int64_t integer = 0;
  double real = 0;
  std::optional<std::string> text;

  static ParamValue Integer(int64_t value) { return {ParamType::kInteger, value, 0, {}}; }
  static ParamValue Float(double value) { return {ParamType::kFloat, 0, value, {}}; }
  static ParamValue String(std::string value) {
    return {ParamType::kString, 0, 0, std::move(value)};
  }
  // Of an integer, floating or string literal. Integer digits accumulate modulo 2^64.
  static ParamValue FromLiteral(const Token& literal);
  // Reading an item that was never assigned makes it an integer item.
  static ParamValue FromItem(ParamItem& item);

  bool IsInteger() const { return type == ParamType::kInteger; }
  bool IsFloat() const { return type == ParamType::kFloat; }
  bool IsString() const { return type == ParamType::kString; }

  // Not zero, or not empty.
  bool IsTrue() const;
  // Of a number.
  double AsDouble() const { return IsFloat() ? real : static_cast<double>(integer); }
  // A floating-point value is written with `decimals` digits after the point.
  std::string AsText(int decimals) const;

  void AssignTo(ParamItem& item) const;
};

}  // namespace vyr
