#include "platform/code_page.h"

#include <iconv.h>

#include <atomic>
#include <cerrno>

#include "values/object.h"
#include "values/script_error.h"
#include "values/text.h"

namespace brisvane::codepage {
namespace {

const char* IconvName(int code_page) {
  switch (code_page) {
    case 936:
      return "CP936";  // GBK, with the euro sign at 0x80 like Windows
    case 54936:
      return "GB18030";
    case 950:
      return "BIG5-HKSCS";
    case 65001:
      return "UTF-8";
    case 1252:
      return "CP1252";
    case 28591:
      return "CP1252";  // browsers read latin-1 labels as windows-1252
    case 20127:
      return "ASCII";
    case 932:
      return "CP932";
    case 949:
      return "CP949";
    case 1200:
      return "UTF-16LE";
    default:
      return nullptr;
  }
}

// Converts with iconv, replacing what cannot be converted by `replacement`
// (already in the target encoding) and skipping one input unit.
std::string Convert(std::string_view in, const char* from, const char* to,
                    std::string_view replacement, bool from_utf8) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    RaisePlatform(std::string("Unsupported character set: ") + from + " to " + to);
  }
  std::string out;
  out.reserve(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  char buf[4096];
  while (src_left > 0) {
    char* dst = buf;
    size_t dst_left = sizeof buf;
    const size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
    out.append(buf, static_cast<size_t>(dst - buf));
    if (rc == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: one unit that cannot be converted.
      out.append(replacement);
      size_t skip = 1;
      if (from_utf8) {
        const auto lead = static_cast<unsigned char>(*src);
        skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (skip > src_left) skip = src_left;
      }
      src += skip;
      src_left -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  char* dst = buf;
  size_t dst_left = sizeof buf;
  iconv(cd, nullptr, nullptr, &dst, &dst_left);
  out.append(buf, static_cast<size_t>(dst - buf));
  iconv_close(cd);
  return out;
}

}  // namespace

namespace {
std::atomic<int> ansi_code_page{kGbk};
}  // namespace

int AnsiCodePage() { return ansi_code_page.load(std::memory_order_relaxed); }

void SetAnsiCodePage(int code_page) { ansi_code_page.store(code_page, std::memory_order_relaxed); }

bool IsSupported(int code_page) { return IconvName(code_page) != nullptr; }

std::string Encode(std::string_view utf8, int code_page) {
  if (code_page == kUtf8) return std::string(utf8);
  const char* name = IconvName(code_page);
  if (!name) RaisePlatform("Unsupported code page " + std::to_string(code_page));
  return Convert(utf8, "UTF-8", name, "?", true);
}

namespace {

// windows-1252 as browsers decode it: the five bytes the code page leaves
// undefined stand for the C1 control characters of the same number, so no
// byte is lost.
std::string DecodeWindows1252(std::string_view bytes) {
  static const char16_t kHigh[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (unsigned char b : bytes) {
    const char32_t cp = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : b;
    text::AppendUtf8(&out, cp);
  }
  return out;
}

}  // namespace

std::string Decode(std::string_view bytes, int code_page) {
  if (code_page == 1252 || code_page == 28591) return DecodeWindows1252(bytes);
  const char* name = IconvName(code_page);
  if (!name) RaisePlatform("Unsupported code page " + std::to_string(code_page));
  return Convert(bytes, name, "UTF-8", "\xEF\xBF\xBD", false);
}

int CodePageOfCharset(std::string_view label_in) {
  std::string label;
  for (char c : label_in) {
    if (c == ' ' || c == '\t') continue;
    label += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  static const struct {
    const char* label;
    int code_page;
  } kLabels[] = {
      {"gb2312", 936},      {"gbk", 936},        {"cp936", 936},
      {"x-gbk", 936},       {"chinese", 936},    {"csgb2312", 936},
      {"gb_2312-80", 936},  {"iso-ir-58", 936},  {"windows-936", 936},
      {"gb18030", 54936},   {"big5", 950},       {"big5-hkscs", 950},
      {"cn-big5", 950},     {"x-x-big5", 950},   {"csbig5", 950},
      {"utf-8", 65001},     {"utf8", 65001},     {"unicode-1-1-utf-8", 65001},
      {"iso-8859-1", 1252}, {"latin1", 1252},    {"l1", 1252},
      {"ascii", 1252},      {"us-ascii", 1252},  {"windows-1252", 1252},
      {"cp1252", 1252},     {"iso8859-1", 1252}, {"shift_jis", 932},
      {"sjis", 932},        {"euc-kr", 949},     {"utf-16le", 1200},
      {"utf-16", 1200},
  };
  for (const auto& entry : kLabels) {
    if (label == entry.label) return entry.code_page;
  }
  return 0;
}

std::string CharsetOfCodePage(int code_page) {
  switch (code_page) {
    case 936:
      return "gb2312";
    case 54936:
      return "gb18030";
    case 950:
      return "big5";
    case 65001:
      return "utf-8";
    case 1252:
    case 28591:
      return "windows-1252";
    case 932:
      return "shift_jis";
    case 949:
      return "euc-kr";
    default:
      return "utf-8";
  }
}

std::string DecodeCharset(std::string_view bytes, std::string_view label) {
  const int cp = CodePageOfCharset(label);
  if (cp == 0) RaisePlatform("Unknown character set: " + std::string(label));
  // A UTF-8 page may open with a byte-order mark; it is no character of it.
  if (cp == kUtf8 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return Decode(bytes, cp);
}

}  // namespace brisvane::codepage
