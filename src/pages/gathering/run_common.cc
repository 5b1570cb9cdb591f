#include "gathering/run_common.h"

#include "frame/answers.h"
#include "frame/encoding.h"
#include "frame/error_log.h"
#include "frame/global.h"
#include "frame/safe_point.h"
#include "values/script_error.h"
#include "values/text.h"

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

bool ReadWholeQuery(Page& page, std::string_view name, const std::string& text, int64_t* out) {
  switch (ParseWhole(text, out)) {
    case WholeKind::kWhole:
      return true;
    case WholeKind::kNotNumber:
      RaiseRuntime(kErrTypeMismatch);
    case WholeKind::kOutside:
      break;
  }
  LogError(page.Label("InitFunction1") + std::string(name) +
           " is not a whole number from -9223372036854775807 to 9223372036854775807");
  return false;
}

RunPosition PositionOf(int64_t current, int64_t last) {
  if (current == last) return RunPosition::kLast;
  return current > last ? RunPosition::kBeyond : RunPosition::kMore;
}

void EndIfTimedOut(Page& page) { EndPageIfTimedOut(page, "InitFunction1"); }

std::string AddressValue(std::string_view value) {
  return ScriptStringEscape(UrlEncode(value, global::HostSession().CodePage()));
}

void WriteProgress(const std::string& current, WideWhole waiting) {
  Write("正在采集第 " + HtmlEncode(current) + " 页<br>");
  Write("还乘余 " + WholeText(waiting) + " 页等待处理...");
}

std::string GatherCompleteAlert(std::string_view start_page, std::string_view rule_id) {
  std::string target(start_page);
  target += "?ID=";
  target.append(rule_id);
  return AlertAndGo(kGatherCompleteMessage, target);
}

}  // namespace brisvane::gathering
