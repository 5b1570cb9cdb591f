#include "host/request_values.h"

#include "frame/encoding.h"
#include "platform/code_page.h"
#include "values/object.h"
#include "values/script_error.h"

namespace brisvane::host {

RawPairs ParseUrlEncoded(std::string_view text) {
  RawPairs pairs;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('&', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(pos, end - pos);
    if (!part.empty()) {
      const size_t eq = part.find('=');
      if (eq == std::string_view::npos) {
        pairs.emplace_back(PercentDecode(part), std::string());
      } else {
        pairs.emplace_back(PercentDecode(part.substr(0, eq)), PercentDecode(part.substr(eq + 1)));
      }
    }
    pos = end + 1;
  }
  return pairs;
}

std::string RequestValues::Decode(const std::string& bytes, int code_page) const {
  for (unsigned char c : bytes) {
    if (c >= 0x80) return codepage::Decode(bytes, code_page);
  }
  return bytes;  // ASCII reads the same in every code page we serve
}

bool RequestValues::Matches(const std::string& raw_name, std::string_view name,
                            int code_page) const {
  return NamesEqual(Decode(raw_name, code_page), name);
}

std::string RequestValues::Item(std::string_view name) const {
  const int cp = code_page_();
  std::string out;
  bool first = true;
  for (const auto& [key, value] : pairs_) {
    if (!Matches(key, name, cp)) continue;
    if (!first) out += ", ";
    out += Decode(value, cp);
    first = false;
  }
  return out;
}

int RequestValues::Count(std::string_view name) const {
  const int cp = code_page_();
  int n = 0;
  for (const auto& entry : pairs_) n += Matches(entry.first, name, cp) ? 1 : 0;
  return n;
}

std::string RequestValues::Item(std::string_view name, int index) const {
  const int cp = code_page_();
  int n = 0;
  for (const auto& [key, value] : pairs_) {
    if (Matches(key, name, cp) && ++n == index) return Decode(value, cp);
  }
  RaiseRuntime(kErrSubscript);
}

}  // namespace brisvane::host
