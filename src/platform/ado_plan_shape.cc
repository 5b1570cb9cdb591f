// Cutting a page's query into the parts of its shape. Anything outside the
// narrow shape is left alone.
#include <cctype>
#include <string>
#include <vector>

#include "platform/ado_plan.h"
#include "platform/sql_dialect.h"

namespace brisvane::ado::internal {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == ';')) s.remove_suffix(1);
  return s;
}

// `word` (lower-case ASCII) at `pos`, in any letter case, as a whole word.
bool WordAt(std::string_view s, size_t pos, std::string_view word) {
  if (pos > s.size() || s.size() - pos < word.size()) return false;
  if (pos > 0 && IsNameChar(s[pos - 1])) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[pos + i])) != word[i]) return false;
  }
  const size_t end = pos + word.size();
  return end == s.size() || !IsNameChar(s[end]);
}

// The first of `words` outside quotes and parentheses from `from`: its
// position, or npos. `question_marks` counts the "?" passed on the way.
size_t FindTopWord(std::string_view s, size_t from, std::initializer_list<std::string_view> words,
                   int* question_marks = nullptr) {
  int depth = 0;
  for (size_t i = from; i < s.size();) {
    const char c = s[i];
    if (c == '\'' || c == '"' || c == '[' || c == '`') {
      i = sql::QuotedEnd(s, i);
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == '?' && question_marks) ++*question_marks;
    if (depth == 0) {
      for (std::string_view w : words) {
        if (WordAt(s, i, w)) return i;
      }
    }
    ++i;
  }
  return std::string_view::npos;
}

// A bare name at the start of `s`; its length (0 for none).
size_t NameLength(std::string_view s) {
  size_t n = 0;
  while (n < s.size() && IsNameChar(s[n])) ++n;
  return n;
}

// Reads "w1 w2 ..." (words separated by blanks) at the start of `s`.
bool TakeWords(std::string_view& s, std::initializer_list<std::string_view> words) {
  std::string_view rest = s;
  for (std::string_view w : words) {
    rest = Trim(rest);
    if (!WordAt(rest, 0, w)) return false;
    rest.remove_prefix(w.size());
  }
  s = Trim(rest);
  return true;
}

// "COLUMN like 'pattern'" or "COLUMN like ?".
void ReadLike(QueryShape& shape) {
  std::string_view c = shape.condition;
  const size_t name = NameLength(c);
  if (name == 0) return;
  std::string_view rest = c.substr(name);
  if (!TakeWords(rest, {"like"})) return;
  if (rest == "?") {
    shape.like_bound = true;
  } else if (rest.size() >= 2 && rest.front() == '\'' && sql::QuotedEnd(rest, 0) == rest.size() &&
             rest.back() == '\'') {
    std::string text;
    for (size_t i = 1; i + 1 < rest.size(); ++i) {
      text += rest[i];
      if (rest[i] == '\'') ++i;  // a doubled quote
    }
    shape.like_text = std::move(text);
  } else {
    return;
  }
  shape.like_column = std::string(c.substr(0, name));
}

// The where condition, the ordering and the limit after the table's name.
bool ReadTail(std::string_view s, QueryShape& shape) {
  if (WordAt(s, 0, "where")) {
    int marks = 0;
    const size_t end = FindTopWord(
        s, 5,
        {"order", "limit", "group", "having", "window", "union", "intersect", "except", "offset"},
        &marks);
    shape.condition =
        std::string(Trim(s.substr(5, end == std::string_view::npos ? s.size() - 5 : end - 5)));
    if (shape.condition.empty()) return false;
    ReadLike(shape);
    if (shape.like_bound && marks != 1) shape.like_column.clear();
    s = end == std::string_view::npos ? std::string_view() : s.substr(end);
  }
  if (WordAt(s, 0, "order")) {
    if (!TakeWords(s, {"order", "by", "id", "desc"})) return false;
    shape.by_id_desc = true;
  }
  if (WordAt(s, 0, "limit")) {
    s = Trim(s.substr(5));
    size_t digits = 0;
    while (digits < s.size() && std::isdigit(static_cast<unsigned char>(s[digits]))) ++digits;
    if (digits == 0) return false;
    shape.limit = std::string(s.substr(0, digits));
    s = Trim(s.substr(digits));
  }
  return s.empty();
}

}  // namespace

std::optional<QueryShape> ShapeOf(std::string_view sql) {
  const std::string_view s = Trim(sql);
  if (!WordAt(s, 0, "select") || WordAt(Trim(s.substr(6)), 0, "distinct")) return std::nullopt;
  const size_t from = FindTopWord(s, 6, {"from"});
  if (from == std::string_view::npos) return std::nullopt;
  QueryShape shape;
  shape.select_list = std::string(Trim(s.substr(6, from - 6)));
  const std::string_view after = Trim(s.substr(from + 4));
  const size_t name = NameLength(after);
  if (shape.select_list.empty() || name == 0) return std::nullopt;
  shape.table = std::string(after.substr(0, name));
  if (!ReadTail(Trim(after.substr(name)), shape)) return std::nullopt;
  return shape;
}

}  // namespace brisvane::ado::internal
