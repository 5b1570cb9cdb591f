#include "gathering/run_common.h"

#include "runtime/encoding.h"
#include "runtime/global.h"
#include "runtime/text.h"

namespace brisvane::gathering {

std::string QueryText(std::string_view name, std::string_view fallback) {
  std::string value = global::HostRequest().QueryString().Item(name);
  if (value.empty()) value = std::string(fallback);
  return value;
}

void Write(std::string_view text) { global::HostResponse().Write(text); }

bool HoldsNoDataMarker(std::string_view html, std::string_view marker, bool exact_case) {
  if (html.empty()) return false;
  return text::InStr(html, marker, 1, !exact_case) != 0;
}

RunPosition PositionOf(const std::string& current, const std::string& last) {
  if (current == last) return RunPosition::kLast;
  double c = 0, l = 0;
  if (!ParseNumber(current, &c) || !ParseNumber(last, &l)) return RunPosition::kMore;
  if (c == l) return RunPosition::kLast;
  return c > l ? RunPosition::kBeyond : RunPosition::kMore;
}

std::string AddressValue(std::string_view value) {
  return ScriptStringEscape(UrlEncode(value, global::HostSession().CodePage()));
}

void WriteProgress(const std::string& current, const std::string& last) {
  Write("正在采集第 " + HtmlEncode(current) + " 页<br>");
  const double waiting = CDbl(Variant(last)) - CDbl(Variant(current));
  Write("还乘余 " + NumberText(waiting) + " 页等待处理...");
}

}  // namespace brisvane::gathering
