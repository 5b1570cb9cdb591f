#include "platform/sql_dialect.h"

#include <cctype>
#include <cstdio>

#include "runtime/date_time.h"
#include "runtime/script_error.h"

namespace brisvane::sql {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Matches `word` (ASCII, any letter case) at `pos` as a whole word.
bool WordAt(std::string_view s, size_t pos, std::string_view word) {
  if (s.size() - pos < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[pos + i])) != word[i]) return false;
  }
  const size_t end = pos + word.size();
  return end == s.size() || !IsWordChar(s[end]);
}

size_t SkipBlanks(std::string_view s, size_t pos) {
  while (pos < s.size() && IsBlank(s[pos])) ++pos;
  return pos;
}

[[noreturn]] void DateSyntaxError(std::string_view literal) {
  RaisePlatform("Syntax error in date in query expression '" + std::string(literal) + "'.", "SQL");
}

// Replaces the date literals between "#" signs outside quotes.
std::string TranslateDates(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 8);
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\'' || c == '"' || c == '[') {
      const size_t end = QuotedEnd(s, i);
      out.append(s.substr(i, end - i));
      i = end;
    } else if (c == '#') {
      const size_t close = s.find('#', i + 1);
      if (close == std::string_view::npos) DateSyntaxError(s.substr(i));
      DateValue d;
      if (!ParseDateText(s.substr(i + 1, close - i - 1), &d)) {
        DateSyntaxError(s.substr(i, close - i + 1));
      }
      out += '\'';
      out += StoredDateText(d);
      out += '\'';
      i = close + 1;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

// "select top N rest" -> "select rest limit N" (the limit goes after any
// order by, at the very end of the statement).
std::string TranslateTop(std::string s) {
  size_t pos = SkipBlanks(s, 0);
  if (!WordAt(s, pos, "select")) return s;
  const size_t after_select = pos + 6;
  pos = SkipBlanks(s, after_select);
  if (pos == after_select || !WordAt(s, pos, "top")) return s;
  const size_t top = pos;
  pos = SkipBlanks(s, pos + 3);
  const size_t digits = pos;
  while (pos < s.size() && IsDigit(s[pos])) ++pos;
  if (pos == digits || (pos < s.size() && !IsBlank(s[pos]))) return s;
  const std::string count = s.substr(digits, pos - digits);
  s.erase(top, SkipBlanks(s, pos) - top);
  size_t end = s.size();
  while (end > 0 && (IsBlank(s[end - 1]) || s[end - 1] == ';')) --end;
  s.erase(end);
  s += " limit ";
  s += count;
  return s;
}

}  // namespace

std::string Translate(std::string_view statement) {
  if (statement.find('#') == std::string_view::npos) return TranslateTop(std::string(statement));
  return TranslateTop(TranslateDates(statement));
}

std::string StoredDateText(DateValue d) {
  const CivilTime t = CivilFromDate(d);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return buf;
}

size_t QuotedEnd(std::string_view s, size_t pos) {
  const char close = s[pos] == '[' ? ']' : s[pos];
  for (size_t i = pos + 1; i < s.size(); ++i) {
    if (s[i] != close) continue;
    if (close != ']' && i + 1 < s.size() && s[i + 1] == close) {
      ++i;
      continue;
    }
    return i + 1;
  }
  return s.size();
}

}  // namespace brisvane::sql
