#include "run_page_text.h"

#include <cwctype>

#include "values/script_error.h"
#include "values/text.h"

namespace brisvane::gathering {
namespace {

// The same folding as the text helpers' case-insensitive comparisons.
char32_t FoldChar(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
  if (c == 0xFFFD) return c;
  return static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
}

std::u32string Decode(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) out.push_back(text::DecodeAt(utf8, &pos));
  return out;
}

std::u32string Fold(std::u32string s) {
  for (char32_t& c : s) c = FoldChar(c);
  return s;
}

}  // namespace

PageText::PageText(std::string_view utf8) : chars_(Decode(utf8)), folded_(Fold(chars_)) {}

size_t PageText::Find(std::string_view needle_utf8, size_t start, bool exact_case) const {
  if (start < 1) start = 1;
  if (start > chars_.size()) return 0;
  if (needle_utf8.empty()) return start;
  const std::u32string needle = exact_case ? Decode(needle_utf8) : Fold(Decode(needle_utf8));
  const std::u32string& hay = exact_case ? chars_ : folded_;
  const size_t found = hay.find(needle, start - 1);
  return found == std::u32string::npos ? 0 : found + 1;
}

std::string PageText::Cut(size_t start, int64_t length) const {
  if (start < 1 || length < 0) RaiseRuntime(kErrInvalidCall);
  std::string out;
  const size_t from = start - 1;
  for (size_t i = from; i < chars_.size() && i < from + static_cast<size_t>(length); ++i) {
    text::AppendUtf8(&out, chars_[i]);
  }
  return out;
}

}  // namespace brisvane::gathering
