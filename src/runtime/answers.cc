#include "runtime/answers.h"

#include "runtime/encoding.h"
#include "runtime/global.h"
#include "runtime/page.h"

namespace brisvane {

std::string AlertScript(std::string_view message, std::string_view move, ScriptTags tags) {
  const bool lower = tags == ScriptTags::kLowerCase;
  std::string out = lower ? "<script>" : "<Script>";
  out += "window.alert('";
  out.append(message);
  out += "');";
  out.append(move);
  out += lower ? "</script>" : "</Script>";
  return out;
}

std::string ReplaceMove(std::string_view target) {
  return "location.replace('" + ScriptStringEscape(target) + "');";
}

std::string AlertAndGo(std::string_view message, std::string_view target, ScriptTags tags) {
  return AlertScript(message, ReplaceMove(target), tags);
}

std::string AlertAndBack(std::string_view message, ScriptTags tags) {
  return AlertScript(message, kHistoryBackMove, tags);
}

std::string AlertAndReturn(std::string_view message, std::string_view return_address,
                           ScriptTags tags) {
  if (return_address.empty()) return AlertAndBack(message, tags);
  return AlertAndGo(message, return_address, tags);
}

std::string DuplicateUrlAlert(std::string_view address) {
  // The curly marks are A1B0 and A1B1 of GB2312.
  return AlertAndBack("已经存在\u201C" + ScriptStringEscape(address) + "\u201D这条记录！");
}

std::string PurgedFromSiteAlert(std::string_view site) {
  return AlertAndBack("来自" + ScriptStringEscape(site) + "的数据删除成功！");
}

std::string GatherCompleteAlert(std::string_view start_page, std::string_view rule_id) {
  std::string target(start_page);
  target += "?ID=";
  target.append(rule_id);
  return AlertAndGo(kGatherCompleteMessage, target);
}

std::string PageGeneratedText(std::string_view category_name) {
  return HtmlEncode(category_name) + " >> 生成HTML成功！";
}

void StoreReturnAddress(std::string_view address) {
  Session& session = global::HostSession();
  session.Set("url", Variant(""));
  session.Set("url", Variant(address));
}

std::string ReturnAddress() {
  const Variant value = global::HostSession().Get("url");
  return value.IsNull() ? std::string() : CStr(value);
}

bool PassesIdTest(const Variant& value) {
  const Variant v = ValueOf(value);
  switch (v.type()) {
    case VarType::kString:
      return !v.AsString().empty() && IsNumericText(v.AsString());
    case VarType::kInteger:
    case VarType::kLong:
    case VarType::kDouble:
      return true;
    default:
      return false;  // Empty, Null, and nothing whose text is no number
  }
}

void RefuseIllegalId() {
  global::HostResponse().Write(kIllegalIdText);
  EndResponse();
}

}  // namespace brisvane
