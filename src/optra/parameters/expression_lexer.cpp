/*
 * Cuts a text into tokens in one forward pass. Run alternates between skipping blanks and comments
 * and calling NextToken, which tries fixed tokens, floats, integers, names and strings in that
 * order and consumes the first that fits. The measuring methods only return a length; characters
 * leave m_rest through Take alone, which keeps m_line in step with the newlines passed. Numbers
 * stay text at this stage, and a sign is a token of its own.
 */
#include "optra/parameters/expression_lexer.h"

#include <algorithm>
#include <new>

#include "optra/parameters/print_stdout.h"

namespace vyr {
namespace {

// Tried in this order, so that no token hides a longer one.
constexpr std::string_view kFixedTokens[] = {"print", "bin", "str", "hex", "int", "**", "<<", ">>",
                                             "&&",    "||",  "==",  "!=",  "->",  "<=", ">=", "[",
                                             "]",     "(",   ")",   "+",   "-",   "*",  "/",  "%",
                                             "&",     "|",   "^",   "~",   "!",   "<",  ">",  "=",
                                             "?",     ";",   ":",   "."};

constexpr std::string_view kSeparators = "+-*/%(){}[];:?\"!~^|&.";
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kDecimalRun = "0123456789_";

bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The second byte of a Shift JIS character may look like a backslash.
bool IsShiftJisLead(char c) {
  // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

char Unescape(char c) {
  switch (c) {
    case 'a':
      return '\a';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return c;
  }
}

class Lexer {
 public:
  explicit Lexer(std::string_view text) : m_rest(text) {}

  TokenList Run() {
    TokenList tokens;
    for (SkipBlanksAndComments(); !m_rest.empty(); SkipBlanksAndComments()) {
      std::optional<Token> token = NextToken();
      if (!token) {
        PrintStdout("ERROR: Unknown charactor in %d.\n", m_line);
        break;
      }
      tokens.push_back(std::move(*token));
    }
    return tokens;
  }

 private:
  // The '\0' past the end belongs to none of the character sets, so looking ahead needs no bounds
  // check.
  char At(size_t offset) const { return offset < m_rest.size() ? m_rest[offset] : '\0'; }

  // Where the run of characters of `set` that starts at `offset` ends.
  size_t RunEnd(size_t offset, std::string_view set) const {
    return std::min(m_rest.find_first_not_of(set, offset), m_rest.size());
  }

  // Consumes `length` characters, or as many as are left.
  std::string_view Take(size_t length) {
    // substr cuts an excessive length down to what is left, and callers rely on this when a search
    // returns npos.
    const std::string_view taken = m_rest.substr(0, length);
    m_line += static_cast<int>(std::count(taken.begin(), taken.end(), '\n'));
    m_rest.remove_prefix(taken.size());
    return taken;
  }

  void SkipBlanksAndComments() {
    for (;;) {
      Take(RunEnd(0, kWhiteSpace));
      const bool toLineEnd = m_rest.starts_with("//");
      if (!toLineEnd && !m_rest.starts_with("/*")) return;
      const std::string_view closing = toLineEnd ? "\n" : "*/";
      Take(m_rest.find(closing, 2));
      Take(closing.size());
    }
  }

  std::optional<Token> NextToken() {
    // Noted before anything is consumed, so that a token carries the line on which it starts.
    const int line = m_line;
    const auto token = [&](TokenKind kind, size_t length) {
      return Token{kind, std::string(Take(length)), line};
    };
    if (const size_t length = FixedLength()) return token(TokenKind::kFixed, length);
    // Must come before the integer test, which would take the digits before the point as a whole
    // number.
    if (const size_t length = FloatLength()) return token(TokenKind::kFloat, length);
    if (IsDigit(At(0))) return token(TokenKind::kInteger, IntegerLength());
    if (IsLetter(At(0))) return token(TokenKind::kName, NameLength());
    if (At(0) == '"') return Token{TokenKind::kString, TakeString(), line};
    return std::nullopt;
  }

  size_t FixedLength() const {
    for (const std::string_view fixed : kFixedTokens) {
      if (!m_rest.starts_with(fixed)) continue;
      const char next = At(fixed.size());
      // A token that begins with a separator counts whatever follows. Others, words included, need
      // a blank, a separator or a digit next: "print(" gives the function, while "printer" is left
      // to become a name.
      if (IsOneOf(fixed.front(), kSeparators) || IsOneOf(next, kWhiteSpace) ||
          IsOneOf(next, kSeparators) || IsDigit(next)) {
        return fixed.size();
      }
    }
    return 0;
  }

  // A point at the very start has already been taken as a fixed token.
  size_t FloatLength() const {
    // For "190_000.0" the first run ends at 7, where the point is, and the second ends at 9, the
    // length. A name gives an empty run with no point after it, hence 0.
    const size_t point = RunEnd(0, kDecimalRun);
    return At(point) == '.' ? RunEnd(point + 1, kDecimalRun) : 0;
  }

  size_t IntegerLength() const {
    // A leading 0 selects the base: "0x1F" is hexadecimal with 4 characters, "0b101" binary with
    // 5, "017" octal with 3. Hexadecimal digits are upper case, and a lone "0" has length 1.
    if (At(0) != '0') return RunEnd(0, kDecimalRun);
    if (IsOneOf(At(1), "xX")) return RunEnd(2, "0123456789ABCDEF_");
    if (IsOneOf(At(1), "bB")) return RunEnd(2, "01_");
    return IsDigit(At(1)) ? RunEnd(1, "01234567_") : 1;
  }

  size_t NameLength() const {
    size_t length = 1;
    while (IsLetter(At(length)) || IsOneOf(At(length), kDecimalRun)) ++length;
    return length;
  }

  std::string TakeString() {
    std::string contents;
    Take(1);
    // A string without a closing quote ends before the line break, which stays in m_rest to be
    // skipped and counted as a blank.
    while (!m_rest.empty() && !m_rest.starts_with('\n') && !m_rest.starts_with("\r\n")) {
      const char c = Take(1).front();
      if (c == '"') break;
      if (c != '\\') {
        contents += c;
        // The second byte is copied without being looked at, so it cannot start an escape.
        if (IsShiftJisLead(c)) contents += Take(1);
      } else if (!m_rest.empty()) {
        contents += Unescape(Take(1).front());
      }
    }
    return contents;
  }

  // A view into the caller's text, which must outlive the lexer.
  std::string_view m_rest;
  int m_line = 1;
};

}  // namespace

std::optional<TokenList> TokenizeExpressionText(std::string_view text) {
  try {
    return Lexer(text).Run();
  } catch (const std::bad_alloc&) {
    PrintOutOfMemory();
    return std::nullopt;
  }
}

}  // namespace vyr
