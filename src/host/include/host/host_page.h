// A parsed host page: the static HTML and the few server-script statements
// a host page may hold, with the file and line each came from.
#ifndef BRISVANE_HOST_HOST_PAGE_H_
#define BRISVANE_HOST_HOST_PAGE_H_

#include <memory>
#include <string>
#include <vector>

#include "values/variant.h"

namespace brisvane::host {

// The name under which a host page's statements reach its page object.
inline constexpr std::string_view kPageObjectName = "Page";

struct Where {
  std::shared_ptr<const std::string> file;  // site-relative, "admin/login.asp"
  int line = 0;
};

// One operand of a concatenation.
struct Term {
  enum class Kind { kLiteral, kVariable, kRequest };
  Kind kind = Kind::kLiteral;
  Variant literal;        // kLiteral
  std::string name;       // kVariable; kRequest: "", "QueryString" or "Form"
  std::vector<Term> key;  // kRequest: the parameter name, a concatenation
};

// Terms joined by "&"; a single term keeps its type.
using Expr = std::vector<Term>;

struct Statement;
using Block = std::vector<Statement>;

struct CaseClause {
  std::vector<Expr> labels;  // empty for Case Else
  Block body;
};

struct Statement {
  enum class Kind {
    kText,    // static HTML, written as it stands
    kAssign,  // name = value
    kPut,     // Page.name = value
    kCall,    // Page.name args
    kSelect,  // Select Case value ... End Select
  };
  Kind kind = Kind::kText;
  Where where;
  std::string text;  // kText (UTF-8)
  std::string name;
  Expr value;                     // kAssign, kPut, kSelect (its subject)
  std::vector<Expr> args;         // kCall
  std::vector<CaseClause> cases;  // kSelect
};

struct HostPage {
  std::string prog_id;  // of the page directive; "" when there is none
  Block body;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_HOST_PAGE_H_
