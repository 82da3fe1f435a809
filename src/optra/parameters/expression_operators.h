// What the operators and built-in functions of the parameter language do to values.
//
// Integer arithmetic wraps. Every problem is reported on standard output with the operator's line.
#pragma once

#include <cstddef>

#include "optra/parameters/expression_lexer.h"
#include "optra/parameters/param_value.h"

namespace vyr {

// Joining a string to itself doubles it, so a short text could otherwise ask for all memory.
inline constexpr size_t kMaxJoinedStringSize = 64 * 1024;

// The two-operand operators bind in this many levels; level 0 is the loosest.
inline constexpr int kBinaryLevels = 10;

bool IsBinaryOperator(const Token& token, int level);

// Leaves the result in `left`. False, with `left` unchanged, when the operator does not take the
// operands' types. Throws std::bad_alloc rather than join strings beyond kMaxJoinedStringSize.
bool ApplyBinaryOperator(const Token& binary, ParamValue& left, const ParamValue& right);

bool IsUnaryOperator(const Token& token);

// An operand of a type that the operator does not take comes back as it is.
ParamValue ApplyUnaryOperator(const Token& unary, ParamValue operand);

bool IsBuiltInFunction(const Token& token);

// An argument of a type that the function does not take comes back as it is.
ParamValue ApplyBuiltInFunction(const Token& function, ParamValue argument);

}  // namespace vyr
