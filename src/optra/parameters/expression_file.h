#pragma once

#include <optional>
#include <string_view>

#include "optra/parameters/expression_lexer.h"

namespace vyr {

// The tokens of a whole file; none when it cannot be read or memory ran out. A file with the
// extension ".pin" is stored scrambled, with every bit inverted.
std::optional<TokenList> LoadExpressionFile(std::u16string_view path);

}  // namespace vyr
