#include "host/host_page_parser.h"

#include <optional>

#include "values/object.h"
#include "values/variant.h"

namespace brisvane::host {
namespace {

using K = Token::Kind;

// Constants a host page may use by name.
bool NamedConstant(std::string_view name, Variant* value) {
  struct Named {
    std::string_view name;
    const char* text;
  };
  static const Named kTexts[] = {
      {"vbCrLf", "\r\n"}, {"vbCr", "\r"},        {"vbLf", "\n"},
      {"vbTab", "\t"},    {"vbNewLine", "\r\n"}, {"vbNullString", ""},
  };
  for (const Named& n : kTexts) {
    if (NamesEqual(name, n.name)) {
      *value = Variant(n.text);
      return true;
    }
  }
  if (NamesEqual(name, "True") || NamesEqual(name, "False")) {
    *value = Variant(NamesEqual(name, "True"));
    return true;
  }
  if (NamesEqual(name, "Empty")) {
    *value = Variant();
    return true;
  }
  if (NamesEqual(name, "Null")) {
    *value = Variant::Null();
    return true;
  }
  return false;
}

bool IsReserved(std::string_view word) {
  static const std::string_view kWords[] = {"Select",  "Case", "End", "Dim", "Call",
                                            "Request", "Set",  "If",  "Then"};
  for (std::string_view w : kWords) {
    if (NamesEqual(word, w)) return true;
  }
  return false;
}

class Parser {
 public:
  explicit Parser(const std::vector<Token>& tokens) : tokens_(tokens) {}

  Block ParseAll() {
    Block body = ParseBlock();
    if (Peek().kind != K::kEof) Fail(Peek(), "Unexpected '" + Peek().text + "'");
    return body;
  }

 private:
  const Token& Peek(size_t ahead = 0) const {
    const size_t i = std::min(pos_ + ahead, tokens_.size() - 1);
    return tokens_[i];
  }
  const Token& Next() {
    const Token& t = Peek();
    if (pos_ < tokens_.size() - 1) ++pos_;
    return t;
  }
  [[noreturn]] void Fail(const Token& at, const std::string& message) const {
    throw HostPageSyntaxError(at.where, message);
  }
  void Expect(K kind, std::string_view text, const char* what) {
    if (!Peek().Is(kind, text)) Fail(Peek(), std::string("Expected ") + what);
    Next();
  }
  void ExpectEnd() {
    if (Peek().kind != K::kEnd && Peek().kind != K::kEof && Peek().kind != K::kText) {
      Fail(Peek(), "Expected end of statement");
    }
  }

  // Statements up to the end of input or a "Case" / "End Select" line.
  Block ParseBlock() {
    Block block;
    while (true) {
      const Token& t = Peek();
      if (t.kind == K::kEof) return block;
      if (t.kind == K::kEnd) {
        Next();
        continue;
      }
      if (t.IsWord("Case") || (t.IsWord("End") && Peek(1).IsWord("Select"))) return block;
      if (t.kind == K::kText) {
        block.push_back(Statement{Statement::Kind::kText, t.where, t.text});
        Next();
        continue;
      }
      if (auto s = ParseStatement()) block.push_back(std::move(*s));
    }
  }

  std::optional<Statement> ParseStatement() {
    const Token& t = Peek();
    if (t.kind != K::kIdent) Fail(t, "Expected statement");
    if (t.IsWord("Select")) return ParseSelect();
    if (t.IsWord("Dim")) {
      ParseDim();
      return std::nullopt;
    }
    if (t.IsWord("Call")) {
      Next();
      return ParsePageMember(true);
    }
    if (NamesEqual(t.text, kPageObjectName) && Peek(1).Is(K::kPunct, ".")) {
      return ParsePageMember(false);
    }
    if (IsReserved(t.text) || !Peek(1).Is(K::kPunct, "=")) {
      Fail(t, "Statement not supported in host pages: " + t.text);
    }
    Statement s{Statement::Kind::kAssign, t.where};
    s.name = Next().text;
    Next();  // "="
    s.value = ParseExpr();
    ExpectEnd();
    return s;
  }

  void ParseDim() {
    Next();
    do {
      if (Peek().kind != K::kIdent) Fail(Peek(), "Expected identifier");
      Next();
    } while (Peek().Is(K::kPunct, ",") && (Next(), true));
    ExpectEnd();
  }

  // Page.Name = value | Page.Name args | Page.Name(args)
  Statement ParsePageMember(bool after_call) {
    const Token& obj = Peek();
    if (!NamesEqual(obj.text, kPageObjectName)) Fail(obj, "Expected Page");
    Next();
    Expect(K::kPunct, ".", "'.'");
    if (Peek().kind != K::kIdent) Fail(Peek(), "Expected member name");
    Statement s{Statement::Kind::kCall, obj.where};
    s.name = Next().text;
    if (!after_call && Peek().Is(K::kPunct, "=")) {
      Next();
      s.kind = Statement::Kind::kPut;
      s.value = ParseExpr();
      ExpectEnd();
      return s;
    }
    const bool parens = Peek().Is(K::kPunct, "(");
    if (parens) Next();
    const bool closes = parens && Peek().Is(K::kPunct, ")");
    if (!closes && Peek().kind != K::kEnd && Peek().kind != K::kEof && Peek().kind != K::kText) {
      s.args.push_back(ParseExpr());
      while (Peek().Is(K::kPunct, ",")) {
        Next();
        s.args.push_back(ParseExpr());
      }
    }
    if (parens) Expect(K::kPunct, ")", "')'");
    ExpectEnd();
    return s;
  }

  Statement ParseSelect() {
    Statement s{Statement::Kind::kSelect, Peek().where};
    Next();
    if (!Peek().IsWord("Case")) Fail(Peek(), "Expected 'Case'");
    Next();
    s.value = ParseExpr();
    ExpectEnd();
    while (true) {
      while (Peek().kind == K::kEnd) Next();
      if (Peek().kind == K::kText) {
        // HTML between "Select Case" and the first "Case" is never written.
        Next();
        continue;
      }
      break;
    }
    while (Peek().IsWord("Case")) {
      const Token& at = Next();
      CaseClause clause;
      if (Peek().IsWord("Else")) {
        Next();
      } else {
        clause.labels.push_back(ParseExpr());
        while (Peek().Is(K::kPunct, ",")) {
          Next();
          clause.labels.push_back(ParseExpr());
        }
        if (clause.labels.empty()) Fail(at, "Expected Case label");
      }
      ExpectEnd();
      clause.body = ParseBlock();
      s.cases.push_back(std::move(clause));
    }
    if (!(Peek().IsWord("End") && Peek(1).IsWord("Select"))) Fail(Peek(), "Expected 'End Select'");
    Next();
    Next();
    ExpectEnd();
    return s;
  }

  Expr ParseExpr() {
    Expr e;
    e.push_back(ParseTerm());
    while (Peek().Is(K::kPunct, "&")) {
      Next();
      e.push_back(ParseTerm());
    }
    return e;
  }

  Term ParseTerm() {
    const Token& t = Next();
    Term term;
    switch (t.kind) {
      case K::kString:
        term.literal = Variant(t.text);
        return term;
      case K::kNumber:
        term.literal = NumberLiteral(t, false);
        return term;
      case K::kPunct:
        if (t.text == "-" && Peek().kind == K::kNumber) {
          term.literal = NumberLiteral(Next(), true);
          return term;
        }
        if (t.text == "(") {
          Expr inner = ParseExpr();
          Expect(K::kPunct, ")", "')'");
          if (inner.size() == 1) return inner[0];
          Fail(t, "Parenthesised concatenation not supported");
        }
        break;
      case K::kIdent:
        if (t.IsWord("Request")) return ParseRequest(t);
        if (NamedConstant(t.text, &term.literal)) return term;
        if (IsReserved(t.text) || NamesEqual(t.text, kPageObjectName)) break;
        term.kind = Term::Kind::kVariable;
        term.name = t.text;
        return term;
      default:
        break;
    }
    Fail(t, "Expected expression");
  }

  Variant NumberLiteral(const Token& t, bool negative) {
    double v = 0;
    ParseNumber(t.text, &v);
    if (negative) v = -v;
    if (t.text.find('.') == std::string::npos && v >= -2147483648.0 && v <= 2147483647.0) {
      const auto whole = static_cast<int32_t>(v);
      if (whole >= -32768 && whole <= 32767) return Variant(static_cast<int16_t>(whole));
      return Variant(whole);
    }
    return Variant(v);
  }

  // Request("id"), Request.QueryString("id") or Request.Form("id").
  Term ParseRequest(const Token& at) {
    Term term;
    term.kind = Term::Kind::kRequest;
    if (Peek().Is(K::kPunct, ".")) {
      Next();
      const Token& coll = Next();
      if (!coll.IsWord("QueryString") && !coll.IsWord("Form")) {
        Fail(coll, "Expected QueryString or Form");
      }
      term.name = coll.IsWord("Form") ? "Form" : "QueryString";
    }
    if (!Peek().Is(K::kPunct, "(")) Fail(at, "Expected '(' after Request");
    Next();
    term.key = ParseExpr();
    Expect(K::kPunct, ")", "')'");
    return term;
  }

  const std::vector<Token>& tokens_;
  size_t pos_ = 0;
};

}  // namespace

HostPage ParseHostPage(const HostPageSource& source) {
  HostPage page;
  page.prog_id = source.prog_id;
  page.body = Parser(source.tokens).ParseAll();
  return page;
}

}  // namespace brisvane::host
