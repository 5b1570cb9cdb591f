#include "values/text.h"

#include <cwctype>

namespace brisvane::text {

size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

namespace {
size_t Step(std::string_view s, size_t pos) {
  size_t n = SequenceLength(static_cast<unsigned char>(s[pos]));
  if (pos + n > s.size()) return s.size() - pos;
  for (size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[pos + k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}
}  // namespace

size_t Len(std::string_view s) {
  size_t count = 0;
  for (size_t pos = 0; pos < s.size(); pos += Step(s, pos)) ++count;
  return count;
}

size_t ByteOffset(std::string_view s, size_t chars) {
  size_t pos = 0;
  while (chars > 0 && pos < s.size()) {
    pos += Step(s, pos);
    --chars;
  }
  return pos;
}

std::string Left(std::string_view s, size_t n) {
  return std::string(s.substr(0, ByteOffset(s, n)));
}

std::string Right(std::string_view s, size_t n) {
  const size_t len = Len(s);
  if (n >= len) return std::string(s);
  return std::string(s.substr(ByteOffset(s, len - n)));
}

std::string Mid(std::string_view s, size_t start, size_t n) {
  if (start < 1) start = 1;
  const size_t b = ByteOffset(s, start - 1);
  if (b >= s.size()) return std::string();
  std::string_view rest = s.substr(b);
  if (n == std::string_view::npos) return std::string(rest);
  return std::string(rest.substr(0, ByteOffset(rest, n)));
}

char32_t DecodeAt(std::string_view s, size_t* pos) {
  const size_t n = Step(s, *pos);
  const auto* p = reinterpret_cast<const unsigned char*>(s.data() + *pos);
  *pos += n;
  const size_t expect = SequenceLength(p[0]);
  if (n != expect) return 0xFFFD;
  switch (n) {
    case 1:
      return p[0] < 0x80 ? p[0] : 0xFFFD;
    case 2:
      return ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
    case 3:
      return ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
    default:
      return ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) |
             (p[3] & 0x3Fu);
  }
}

void AppendUtf8(std::string* out, char32_t cp) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

namespace {

std::string MapCase(std::string_view s, bool upper) {
  std::string out;
  out.reserve(s.size());
  size_t pos = 0;
  while (pos < s.size()) {
    const size_t start = pos;
    const char32_t cp = DecodeAt(s, &pos);
    if (cp < 0x80) {
      char c = static_cast<char>(cp);
      if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      out.push_back(c);
    } else if (cp == 0xFFFD) {
      out.append(s.substr(start, pos - start));
    } else {
      const wint_t mapped =
          upper ? std::towupper(static_cast<wint_t>(cp)) : std::towlower(static_cast<wint_t>(cp));
      AppendUtf8(&out, static_cast<char32_t>(mapped));
    }
  }
  return out;
}

// Folds letter case for comparisons; the folded text has the same character
// count as the input, so positions carry over.
std::string Fold(std::string_view s) { return MapCase(s, false); }

// The text as a search compares it: as it is, or folded into `folded` when
// the search ignores letter case.
std::string_view Compared(std::string_view text, bool ignore_case, std::string& folded) {
  if (!ignore_case) return text;
  folded = Fold(text);
  return folded;
}

}  // namespace

std::string LCase(std::string_view s) { return MapCase(s, false); }
std::string UCase(std::string_view s) { return MapCase(s, true); }

size_t InStr(std::string_view hay_in, std::string_view needle_in, size_t start, bool ignore_case) {
  if (start < 1) start = 1;
  std::string hay_f, needle_f;
  const std::string_view hay = Compared(hay_in, ignore_case, hay_f);
  const std::string_view needle = Compared(needle_in, ignore_case, needle_f);
  const size_t len = Len(hay);
  if (start > len + 1) return 0;
  if (needle.empty()) return start;
  const size_t b = ByteOffset(hay, start - 1);
  const size_t found = hay.find(needle, b);
  if (found == std::string_view::npos) return 0;
  return Len(hay.substr(0, found)) + 1;
}

size_t InStrRev(std::string_view hay_in, std::string_view needle_in, bool ignore_case) {
  std::string hay_f, needle_f;
  const std::string_view hay = Compared(hay_in, ignore_case, hay_f);
  const std::string_view needle = Compared(needle_in, ignore_case, needle_f);
  if (needle.empty()) return Len(hay);
  const size_t found = hay.rfind(needle);
  if (found == std::string_view::npos) return 0;
  return Len(hay.substr(0, found)) + 1;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with,
                    bool ignore_case) {
  if (find.empty()) return std::string(s);
  std::string folded_s, folded_find;
  std::string_view scan = s, key = find;
  if (ignore_case) {
    folded_s = Fold(s);
    folded_find = Fold(find);
    // Case folding may change byte lengths of some letters; fall back to a
    // character walk in that case.
    if (folded_s.size() != s.size() || folded_find.size() != find.size()) {
      std::string out;
      size_t pos = 0;
      const size_t find_chars = Len(find);
      while (pos < s.size()) {
        const size_t n = ByteOffset(s.substr(pos), find_chars);
        if (Fold(s.substr(pos, n)) == folded_find) {
          out.append(with);
          pos += n;
        } else {
          const size_t step = Step(s, pos);
          out.append(s.substr(pos, step));
          pos += step;
        }
      }
      return out;
    }
    scan = folded_s;
    key = folded_find;
  }
  std::string out;
  out.reserve(s.size());
  size_t pos = 0;
  while (true) {
    const size_t found = scan.find(key, pos);
    if (found == std::string_view::npos) break;
    out.append(s.substr(pos, found - pos));
    out.append(with);
    pos = found + key.size();
  }
  out.append(s.substr(pos));
  return out;
}

std::string LTrim(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

}  // namespace brisvane::text
