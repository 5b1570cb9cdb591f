// Character-counting text helpers over UTF-8. Every length, cut and position
// the pages use counts characters (code points), never bytes; positions are
// 1-based as in the classic string functions.
#ifndef BRISVANE_VALUES_TEXT_H_
#define BRISVANE_VALUES_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace brisvane::text {

// Byte length of the UTF-8 sequence that starts with `lead` (1 for a stray
// continuation or invalid byte, so every byte is stepped over once).
size_t SequenceLength(unsigned char lead);

// Number of characters.
size_t Len(std::string_view s);
// Byte offset of the character at 0-based index `chars` (s.size() past it).
size_t ByteOffset(std::string_view s, size_t chars);

std::string Left(std::string_view s, size_t n);
std::string Right(std::string_view s, size_t n);
// From the 1-based character `start`, at most `n` characters (all when npos).
std::string Mid(std::string_view s, size_t start, size_t n = std::string_view::npos);

// 1-based character position of `needle` in `hay` at or after `start`; 0
// when absent. An empty needle is found at `start` (when start <= len + 1).
// `ignore_case` compares letters without regard to case.
size_t InStr(std::string_view hay, std::string_view needle, size_t start = 1,
             bool ignore_case = false);
// Last occurrence; 0 when absent.
size_t InStrRev(std::string_view hay, std::string_view needle, bool ignore_case = false);

// Replaces every occurrence in one pass from the start; text that a
// replacement produced is not looked at again.
std::string Replace(std::string_view s, std::string_view find, std::string_view with,
                    bool ignore_case = false);

std::string LCase(std::string_view s);
std::string UCase(std::string_view s);

// Removes spaces (code 32 only) at the ends.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Decodes one code point at byte `pos`, advancing it; U+FFFD for a broken
// sequence.
char32_t DecodeAt(std::string_view s, size_t* pos);
void AppendUtf8(std::string* out, char32_t cp);

}  // namespace brisvane::text

#endif  // BRISVANE_VALUES_TEXT_H_
