#include "frame/answers.h"

#include "frame/encoding.h"
#include "frame/global.h"
#include "frame/page.h"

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
