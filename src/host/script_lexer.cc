#include "host/script_lexer.h"

#include "values/object.h"

namespace brisvane::host {
namespace {

bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Lexer {
 public:
  Lexer(std::string_view code, Where where, std::vector<Token>* out)
      : code_(code), where_(where), out_(out) {}

  void Run() {
    while (pos_ < code_.size()) Step();
    Emit(Token::Kind::kEnd, "");
  }

 private:
  void Emit(Token::Kind kind, std::string text) {
    out_->push_back(Token{kind, std::move(text), where_});
  }

  [[noreturn]] void Fail(const std::string& message) { throw HostPageSyntaxError(where_, message); }

  void Step() {
    const char c = code_[pos_];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++pos_;
    } else if (c == '\n') {
      Emit(Token::Kind::kEnd, "");
      ++pos_;
      ++where_.line;
    } else if (c == ':') {
      Emit(Token::Kind::kEnd, "");
      ++pos_;
    } else if (c == '\'') {
      SkipComment();
    } else if (c == '"') {
      String();
    } else if (IsDigit(c)) {
      Number();
    } else if (c == '_' && ContinuesLine()) {
      // Line continuation: the statement goes on on the next line.
    } else if (IsIdentStart(c)) {
      Identifier();
    } else if (std::string_view("=&(),.-").find(c) != std::string_view::npos) {
      Emit(Token::Kind::kPunct, std::string(1, c));
      ++pos_;
    } else {
      Fail(std::string("Invalid character '") + c + "'");
    }
  }

  void SkipComment() {
    while (pos_ < code_.size() && code_[pos_] != '\n') ++pos_;
  }

  // "_" followed only by blanks up to the line break: skips to the next line.
  bool ContinuesLine() {
    size_t p = pos_ + 1;
    while (p < code_.size() && (code_[p] == ' ' || code_[p] == '\t' || code_[p] == '\r')) ++p;
    if (p < code_.size() && code_[p] != '\n') return false;
    pos_ = p < code_.size() ? p + 1 : p;
    ++where_.line;
    return true;
  }

  void String() {
    std::string value;
    ++pos_;
    while (true) {
      if (pos_ >= code_.size() || code_[pos_] == '\n') Fail("Unterminated string constant");
      const char c = code_[pos_++];
      if (c != '"') {
        value += c;
      } else if (pos_ < code_.size() && code_[pos_] == '"') {
        value += '"';
        ++pos_;
      } else {
        break;
      }
    }
    Emit(Token::Kind::kString, std::move(value));
  }

  void Number() {
    const size_t start = pos_;
    while (pos_ < code_.size() && IsDigit(code_[pos_])) ++pos_;
    if (pos_ + 1 < code_.size() && code_[pos_] == '.' && IsDigit(code_[pos_ + 1])) {
      ++pos_;
      while (pos_ < code_.size() && IsDigit(code_[pos_])) ++pos_;
    }
    if (pos_ < code_.size() && IsIdentChar(code_[pos_])) Fail("Expected end of statement");
    Emit(Token::Kind::kNumber, std::string(code_.substr(start, pos_ - start)));
  }

  void Identifier() {
    const size_t start = pos_;
    while (pos_ < code_.size() && IsIdentChar(code_[pos_])) ++pos_;
    std::string word(code_.substr(start, pos_ - start));
    if (NamesEqual(word, "Rem")) {
      SkipComment();
      return;
    }
    Emit(Token::Kind::kIdent, std::move(word));
  }

  std::string_view code_;
  Where where_;
  std::vector<Token>* out_;
  size_t pos_ = 0;
};

}  // namespace

std::string HostPageSyntaxError::Describe() const {
  return file_ + ", line " + std::to_string(line_) + ": " + what();
}

bool Token::Is(Kind k, std::string_view t) const { return kind == k && text == t; }

bool Token::IsWord(std::string_view word) const {
  return kind == Kind::kIdent && NamesEqual(text, word);
}

void TokenizeScript(std::string_view code, Where where, std::vector<Token>* out) {
  Lexer(code, where, out).Run();
}

}  // namespace brisvane::host
