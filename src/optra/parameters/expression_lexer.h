// The tokens of the language that parameter texts are written in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

enum class TokenKind {
  kName,
  kInteger,
  kFloat,
  kString,
  kFixed,  // An operator, a bracket or a built-in function; the text says which.
  kEnd,    // What the interpreter finds after the last token; never in a list.
};

struct Token {
  TokenKind kind = TokenKind::kEnd;
  std::string text;  // As written; of a string literal, its contents after escapes.
  int line = 1;

  bool Is(std::string_view fixedText) const {
    return kind == TokenKind::kFixed && text == fixedText;
  }
};

using TokenList = std::vector<Token>;

// A character that starts no token is reported on standard output and ends the list. Nothing comes
// back only when memory ran out.
std::optional<TokenList> TokenizeExpressionText(std::string_view text);

}  // namespace vyr
