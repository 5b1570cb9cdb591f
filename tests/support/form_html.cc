#include "tests/support/form_html.h"

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <string_view>

namespace brisvane::testing {
namespace {

// CR LF and lone CR become LF.
std::string PreprocessLineBreaks(std::string_view in) {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '\r') {
      out += '\n';
      if (i + 1 < in.size() && in[i + 1] == '\n') ++i;
    } else {
      out += in[i];
    }
  }
  return out;
}

std::string Utf8(uint32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// The text a character reference at `s` (starting with "&") stands for, and
// its length; false when `s` starts no reference ("&" then stays itself).
bool Reference(std::string_view s, std::string* text, size_t* length) {
  const size_t semicolon = s.find(';');
  if (s.size() < 3 || semicolon == std::string_view::npos) return false;
  const std::string_view body = s.substr(1, semicolon - 1);
  *length = semicolon + 1;
  if (body.size() > 1 && body[0] == '#') {
    const bool hex = body[1] == 'x' || body[1] == 'X';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    uint32_t code = 0;
    const auto r =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return false;
    *text = Utf8(code);
    return true;
  }
  for (char c : body) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  static const std::pair<std::string_view, std::string_view> kNamed[] = {
      {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
  for (const auto& [name, value] : kNamed) {
    if (body == name) {
      *text = value;
      return true;
    }
  }
  ADD_FAILURE() << "a browser would decode the reference &" << body << ";";
  return false;
}

std::string DecodeReferences(std::string_view in) {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    std::string text;
    size_t length = 0;
    if (in[i] == '&' && Reference(in.substr(i), &text, &length)) {
      out += text;
      i += length - 1;
    } else {
      out += in[i];
    }
  }
  return out;
}

}  // namespace

std::string CrLfLineBreaks(std::string_view in) {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n') {
      out += "\r\n";
      ++i;
    } else if (in[i] == '\r' || in[i] == '\n') {
      out += "\r\n";
    } else {
      out += in[i];
    }
  }
  return out;
}

namespace {

bool StartsWithNoCase(std::string_view s, size_t at, std::string_view prefix) {
  if (s.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[at + i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::string BrowserValue(const std::string& raw, bool text_area) {
  // References are decoded by the tokenizer, before the tree builder drops
  // the line feed: "&#10;" first would be dropped too.
  std::string value = DecodeReferences(PreprocessLineBreaks(raw));
  if (text_area && !value.empty() && value[0] == '\n') value.erase(0, 1);
  return CrLfLineBreaks(value);
}

std::string SubmittedValue(const std::string& html, const std::string& name) {
  const size_t at = html.find("name=\"" + name + "\"");
  if (at == std::string::npos) return "<no control>";
  const size_t tag = html.rfind('<', at);
  const size_t tag_end = html.find('>', at);
  if (StartsWithNoCase(html, tag, "<textarea")) {
    size_t end = tag_end + 1;
    while (end < html.size() && !StartsWithNoCase(html, end, "</textarea")) ++end;
    return BrowserValue(html.substr(tag_end + 1, end - tag_end - 1), true);
  }
  const std::string_view start_tag = std::string_view(html).substr(tag, tag_end - tag);
  const size_t value_at = start_tag.find(" value=\"");
  if (value_at == std::string_view::npos) return "";
  const size_t from = value_at + 8;
  std::string value = DecodeReferences(
      PreprocessLineBreaks(start_tag.substr(from, start_tag.find('"', from) - from)));
  if (start_tag.find("type=\"text\"") != std::string_view::npos) {
    // A text input's value loses its line breaks.
    std::erase(value, '\n');
    std::erase(value, '\r');
  }
  return CrLfLineBreaks(value);
}

}  // namespace brisvane::testing
