// Runs a parameter text, which is a small program of section headings and assignments:
//
//   [OPTRA]
//   FOV = 190_000.0 ;
//   left_eye_psi = -right_eye_psi + lens.tilt * 1000 ;
#pragma once

#include "optra/parameters/expression_lexer.h"
#include "optra/parameters/param_text.h"

namespace vyr {

// A statement whose parentheses, signs, conditions and assignments nest deeper is reported and
// dropped, which bounds the interpreter's use of the stack.
inline constexpr int kMaxExpressionNesting = 64;

// Runs the statements in order; the current section is afterwards what it was before. A mistake in
// the text is reported on standard output with its line and the run goes on. False only when memory
// ran out.
bool ExecuteStatements(ParamText& text, const TokenList& tokens);

}  // namespace vyr
