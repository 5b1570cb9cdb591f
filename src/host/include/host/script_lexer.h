// Tokens of the server-script statements inside "<%" and "%>" of a host
// page, and the syntax error a host page can carry.
#ifndef BRISVANE_HOST_SCRIPT_LEXER_H_
#define BRISVANE_HOST_SCRIPT_LEXER_H_

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_page.h"

namespace brisvane::host {

class HostPageSyntaxError : public std::runtime_error {
 public:
  HostPageSyntaxError(const Where& where, const std::string& message)
      : std::runtime_error(message), file_(where.file ? *where.file : ""), line_(where.line) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  // "admin/x.asp, line 3: Expected 'End Select'"
  std::string Describe() const;

 private:
  std::string file_;
  int line_;
};

struct Token {
  enum class Kind {
    kIdent,   // text: the name as written
    kString,  // text: the value, "" undoubled
    kNumber,  // text: the digits
    kPunct,   // text: one of = & ( ) , . -
    kEnd,     // end of a statement: line break, ":" or "%>"
    kText,    // static HTML between script blocks
    kEof,
  };
  Kind kind = Kind::kEof;
  std::string text;
  Where where;

  bool Is(Kind k, std::string_view t) const;
  bool IsWord(std::string_view word) const;  // an identifier, without regard to case
};

// Appends the tokens of the script text `code`, which starts on line
// `where.line` of its file, followed by an end token.
void TokenizeScript(std::string_view code, Where where, std::vector<Token>* out);

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_SCRIPT_LEXER_H_
