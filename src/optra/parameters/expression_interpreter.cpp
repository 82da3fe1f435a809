/*
 * Executes a token list by recursive descent, computing values while it reads, so no syntax tree
 * is built. Run consumes headings and statements in turn; a statement descends from assignment
 * through conditional, the binary levels and the signs to a single operand. The methods share
 * m_position, which moves forward through Take alone, and they read and write items through m_text
 * at once, so what a statement stored before a mistake stays stored. Most mistakes are printed
 * where they are met, and parsing continues from the token reached.
 */
#include "optra/parameters/expression_interpreter.h"

#include <new>

#include "optra/parameters/expression_operators.h"
#include "optra/parameters/param_value.h"
#include "optra/parameters/print_stdout.h"

namespace vyr {
namespace {

// Thrown by Deeper and caught for one statement at a time, so the statements after it still run.
struct NestedTooDeeply {};

// Recursive descent that evaluates as it reads. `depth` counts the constructs that are open.
class Interpreter {
 public:
  Interpreter(ParamText& text, const TokenList& tokens) : m_text(text), m_tokens(tokens) {
    // Messages about a text that stops early then carry the line of its last token.
    if (!tokens.empty()) m_end.line = tokens.back().line;
  }

  void Run() {
    while (!AtEnd()) {
      if (Accept(";")) continue;
      if (Accept("[")) {
        SectionHeading();
      } else {
        ExpressionStatement();
      }
    }
  }

 private:
  bool AtEnd() const { return m_position == m_tokens.size(); }

  // Past the last token this yields m_end, whose kind matches no name and no fixed text, so
  // callers can look ahead without checking bounds.
  const Token& Peek(size_t ahead = 0) const {
    return m_position + ahead < m_tokens.size() ? m_tokens[m_position + ahead] : m_end;
  }

  bool NameAt(size_t ahead) const { return Peek(ahead).kind == TokenKind::kName; }

  const Token& Take() { return AtEnd() ? m_end : m_tokens[m_position++]; }

  bool Accept(std::string_view fixedText) {
    if (!Peek().Is(fixedText)) return false;
    Take();
    return true;
  }

  void ExpectParenthesis(const char* parenthesis) {
    if (Accept(parenthesis)) return;
    PrintStdout("ERROR: There is insufficient '%s' in %d.\n", parenthesis, Peek().line);
  }

  // The depth is passed by value, so it falls back by itself as calls return. The binary levels do
  // not count, as their number is fixed.
  static int Deeper(int depth) {
    if (depth == kMaxExpressionNesting) throw NestedTooDeeply();
    return depth + 1;
  }

  void SectionHeading() {
    if (!NameAt(0)) {
      PrintStdout("ERROR: Illegal section name [%s] in %d.\n", Peek().text.c_str(), Peek().line);
      return;
    }
    const Token& name = Take();
    if (!Accept("]")) {
      PrintStdout("ERROR: Illegal section name '%s' in %d.\n", Peek().text.c_str(), Peek().line);
      return;
    }
    m_text.SetCurrentSection(m_text.FindOrCreateIniSection(name.text));
  }

  void ExpressionStatement() {
    try {
      Expression(0);
    } catch (const NestedTooDeeply&) {
      PrintStdout("ERROR: Expression is nested too deeply in %d.\n", Peek().line);
      while (!AtEnd() && !Peek().Is(";")) Take();
    }
    if (AtEnd() || Accept(";")) return;
    // Taking a token here guarantees progress. For a stray ")" the expression consumes nothing,
    // and without this step Run would meet the same token for ever.
    PrintStdout("ERROR: Not found ';' after expression in %d.\n", Take().line);
  }

  // Looks ahead without consuming, because `a.b` may equally begin a value. It matches `a =` and
  // `a.b =`.
  bool AtAssignment() const {
    return NameAt(0) && (Peek(1).Is("=") || (Peek(1).Is(".") && NameAt(2) && Peek(3).Is("=")));
  }

  ParamValue Expression(int depth) {
    if (!AtAssignment()) return Conditional(depth);
    // AtAssignment has already seen a name after any point, so the pointer is not null. The item
    // must keep its address while the right side runs, since that may create other items.
    ParamItem& target = *ItemReference();
    Take();
    // The right side may itself be an assignment: `a = b = 3` stores 3 in b first, then in a.
    ParamValue value = Expression(Deeper(depth));
    value.AssignTo(target);
    return value;
  }

  // Both branches are evaluated.
  ParamValue Conditional(int depth) {
    ParamValue condition = Binary(0, depth);
    if (!Accept("?")) return condition;
    ParamValue whenTrue = Conditional(Deeper(depth));
    if (!Accept(":")) {
      PrintStdout("ERROR: operator '?:' without ':' in %d.\n", Peek().line);
      // Without a ':' a false condition is itself the result.
      return condition.IsTrue() ? whenTrue : condition;
    }
    ParamValue whenFalse = Conditional(Deeper(depth));
    return condition.IsTrue() ? whenTrue : whenFalse;
  }

  // Each level reads its operands from the next tighter one and loops, which groups to the left:
  // 10 - 4 - 3 becomes 6, then 3. Past the last level come the signs.
  ParamValue Binary(int level, int depth) {
    if (level == kBinaryLevels) return Unary(depth);
    ParamValue left = Binary(level + 1, depth);
    while (IsBinaryOperator(Peek(), level)) {
      const Token& binary = Take();
      if (!ApplyBinaryOperator(binary, left, Binary(level + 1, depth))) break;
    }
    return left;
  }

  ParamValue Unary(int depth) {
    if (IsUnaryOperator(Peek())) {
      const Token& unary = Take();
      return ApplyUnaryOperator(unary, Unary(Deeper(depth)));
    }
    ParamValue value = Primary(depth);
    // The arrow binds tighter than a sign, so `-a->b` negates the item found. An arrow with no
    // name after it stays unread.
    if (!Peek().Is("->") || !NameAt(1)) return value;
    const int line = Take().line;
    return ItemOfNamedSection(std::move(value), Take().text, line);
  }

  ParamValue Primary(int depth) {
    if (NameAt(0)) {
      ParamItem* item = ItemReference();
      return item ? ParamValue::FromItem(*item) : ParamValue();
    }
    if (Peek().Is("(")) return Parenthesised(depth);
    if (IsBuiltInFunction(Peek())) {
      const Token& function = Take();
      return ApplyBuiltInFunction(function, Parenthesised(depth));
    }
    // Names were dealt with above, so a token that is not fixed must be a number or a string here.
    if (!AtEnd() && Peek().kind != TokenKind::kFixed) return ParamValue::FromLiteral(Take());
    PrintStdout("ERROR: Not found operand in %d.\n", Peek().line);
    return {};
  }

  // A missing parenthesis is reported, and the value is still read as if it were there.
  ParamValue Parenthesised(int depth) {
    ExpectParenthesis("(");
    ParamValue value = Expression(Deeper(depth));
    ExpectParenthesis(")");
    return value;
  }

  // `item` or `section.item`, created when missing; none when no name follows the point.
  ParamItem* ItemReference() {
    const std::string& name = Take().text;
    if (!Accept(".")) return &m_text.CurrentSection().FindOrCreateItem(name);
    if (NameAt(0)) return &m_text.FindOrCreateIniSection(name).FindOrCreateItem(Take().text);
    PrintStdout("ERROR: Illegal item name '%s.%s' in %d.\n", name.c_str(), Peek().text.c_str(),
                Peek().line);
    return nullptr;
  }

  // `sectionName->item`, which creates nothing.
  ParamValue ItemOfNamedSection(ParamValue sectionName, const std::string& itemName, int line) {
    if (!sectionName.text) {
      PrintStdout("ERROR: Operator -> left operand is NULL in %d.\n", line);
      return sectionName;
    }
    ParamSection* section = m_text.FindSection(*sectionName.text);
    if (!section) {
      PrintStdout("ERROR: Operator -> left operand is invalid section \"%s\" in %d.\n",
                  sectionName.text->c_str(), line);
      return sectionName;
    }
    ParamItem* item = section->FindItem(itemName);
    return item ? ParamValue::FromItem(*item) : ParamValue();
  }

  ParamText& m_text;
  const TokenList& m_tokens;
  size_t m_position = 0;
  Token m_end;
};

}  // namespace

bool ExecuteStatements(ParamText& text, const TokenList& tokens) {
  ParamSection& sectionBefore = text.CurrentSection();
  bool completed = true;
  try {
    Interpreter(text, tokens).Run();
  } catch (const std::bad_alloc&) {
    PrintOutOfMemory();
    completed = false;
  }
  // Placed after the handler so that the section is restored when memory ran out, too.
  text.SetCurrentSection(sectionBefore);
  return completed;
}

}  // namespace vyr
