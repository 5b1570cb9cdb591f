#include "host/host_page_source.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "host/site_path.h"
#include "platform/code_page.h"
#include "platform/database_files.h"
#include "values/text.h"

namespace brisvane::host {
namespace {
namespace fs = std::filesystem;

constexpr int kMaxIncludeDepth = 16;
constexpr std::string_view kIncludeStart = "<!--#include";

int CountLines(std::string_view s) {
  int n = 0;
  for (char c : s) n += c == '\n' ? 1 : 0;
  return n;
}

class SourceReader {
 public:
  SourceReader(std::string site_root, int code_page)
      : site_root_(std::move(site_root)), code_page_(code_page) {}

  HostPageSource Read(const std::string& relative_path) {
    ReadFile(relative_path, Where{}, 0);
    source_.tokens.push_back(Token{Token::Kind::kEof, "", last_});
    return std::move(source_);
  }

 private:
  void ReadFile(const std::string& relative_path, const Where& from, int depth) {
    if (depth > kMaxIncludeDepth) throw HostPageSyntaxError(from, "Include files nest too deep");
    const std::string full = (fs::path(site_root_) / relative_path).string();
    // Decided before the file is opened: a database file is opened by
    // SQLite alone (platform/database_files.h), and nothing outside the
    // site is read.
    if (dbfiles::IsDatabaseFile(full)) {
      throw HostPageSyntaxError(from, "Include file is a database file: " + relative_path);
    }
    if (!IsInsideSite(site_root_, full)) {
      throw HostPageSyntaxError(from, "Include file not found: " + relative_path);
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) throw HostPageSyntaxError(from, "Include file not found: " + relative_path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    source_.files.push_back(full);
    const std::string content = codepage::Decode(bytes.str(), code_page_);
    Where where{std::make_shared<const std::string>(relative_path), 1};
    Scan(content, where, depth);
    last_ = where;
  }

  void Text(std::string_view text, Where* where) {
    if (!text.empty())
      source_.tokens.push_back(Token{Token::Kind::kText, std::string(text), *where});
    where->line += CountLines(text);
  }

  void Scan(std::string_view content, Where& where, int depth) {
    size_t pos = 0;
    while (pos < content.size()) {
      const size_t script = content.find("<%", pos);
      const size_t include = content.find(kIncludeStart, pos);
      const size_t next = std::min(script, include);
      if (next == std::string_view::npos) {
        Text(content.substr(pos), &where);
        return;
      }
      Text(content.substr(pos, next - pos), &where);
      pos = next == include ? Include(content, next, where, depth) : Script(content, next, where);
    }
  }

  // "<!--#include file="x"-->" or virtual="/x"; returns the position after it.
  size_t Include(std::string_view content, size_t at, Where& where, int depth) {
    const size_t end = content.find("-->", at);
    if (end == std::string_view::npos) throw HostPageSyntaxError(where, "Unterminated include");
    const std::string_view inner =
        content.substr(at + kIncludeStart.size(), end - at - kIncludeStart.size());
    const std::string target = IncludeTarget(inner, where);
    ReadFile(target, where, depth + 1);
    where.line += CountLines(content.substr(at, end + 3 - at));
    return end + 3;
  }

  std::string IncludeTarget(std::string_view inner, const Where& where) {
    const std::string attrs = text::Trim(std::string(inner));
    const size_t eq = attrs.find('=');
    if (eq == std::string::npos) throw HostPageSyntaxError(where, "Malformed include");
    const std::string kind = text::LCase(text::Trim(attrs.substr(0, eq)));
    std::string value = text::Trim(attrs.substr(eq + 1));
    if (value.size() < 2 || value.front() != '"' || value.back() != '"' ||
        (kind != "file" && kind != "virtual")) {
      throw HostPageSyntaxError(where, "Malformed include");
    }
    value = value.substr(1, value.size() - 2);
    for (char& c : value) {
      if (c == '\\') c = '/';
    }
    const fs::path base = kind == "virtual" || (!value.empty() && value[0] == '/')
                              ? fs::path()
                              : fs::path(*where.file).parent_path();
    const fs::path target = (base / fs::path(value).relative_path()).lexically_normal();
    const std::string t = target.string();
    if (t.empty() || t == "." || t.rfind("..", 0) == 0) {
      throw HostPageSyntaxError(where, "Include file outside the site: " + value);
    }
    return t;
  }

  // "<%@ ... %>" or "<% ... %>"; returns the position after it.
  size_t Script(std::string_view content, size_t at, Where& where) {
    const size_t end = content.find("%>", at + 2);
    if (end == std::string_view::npos) throw HostPageSyntaxError(where, "Expected '%>'");
    std::string_view code = content.substr(at + 2, end - at - 2);
    if (!code.empty() && code[0] == '@') {
      Directive(code.substr(1), where);
    } else if (!code.empty() && code[0] == '=') {
      throw HostPageSyntaxError(where, "'<%=' is not supported in host pages");
    } else {
      TokenizeScript(code, where, &source_.tokens);
    }
    where.line += CountLines(code);
    return end + 2;
  }

  // Class="Brisvane.Class5", optionally with Language="VBScript".
  void Directive(std::string_view code, const Where& where) {
    std::vector<Token> tokens;
    TokenizeScript(code, where, &tokens);
    for (size_t i = 0; i < tokens.size() && tokens[i].kind != Token::Kind::kEnd; i += 3) {
      if (i + 2 >= tokens.size() || tokens[i].kind != Token::Kind::kIdent ||
          !tokens[i + 1].Is(Token::Kind::kPunct, "=") ||
          (tokens[i + 2].kind != Token::Kind::kString &&
           tokens[i + 2].kind != Token::Kind::kIdent)) {
        throw HostPageSyntaxError(where, "Malformed page directive");
      }
      if (tokens[i].IsWord("Class")) {
        if (!source_.prog_id.empty()) throw HostPageSyntaxError(where, "A second page directive");
        source_.prog_id = tokens[i + 2].text;
      } else if (!tokens[i].IsWord("Language")) {
        throw HostPageSyntaxError(where, "Unknown directive attribute " + tokens[i].text);
      }
    }
  }

  std::string site_root_;
  int code_page_;
  HostPageSource source_;
  Where last_;
};

}  // namespace

HostPageSource ReadHostPageSource(const std::string& site_root, const std::string& relative_path,
                                  int ansi_code_page) {
  return SourceReader(site_root, ansi_code_page).Read(relative_path);
}

}  // namespace brisvane::host
