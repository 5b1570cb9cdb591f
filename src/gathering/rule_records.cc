#include "gathering/rule_records.h"

#include "runtime/global.h"
#include "runtime/object.h"

namespace brisvane::gathering::rules {

ado::Recordset& OpenRules(Page& page, std::string_view sql, int lock) {
  page.Prop("rs") = Variant(global::HostServer().CreateObject("adodb.recordset"));
  ado::Recordset& rs = Rules(page);
  rs.Open(sql, ObjectAs<ado::Connection>(page.Prop("conn")), ado::kOpenKeyset, lock);
  return rs;
}

ado::Recordset& Rules(Page& page) { return *ObjectAs<ado::Recordset>(page.Prop("rs")); }

bool NoRecord(Page& page) { return Rules(page).Eof() && Rules(page).Bof(); }

void CloseAndDrop(Page& page, std::string_view property) {
  Variant& held = page.Prop(property);
  if (held.IsObject() && held.AsObject()) held.AsObject()->Invoke("Close", {});
  held = Variant::Nothing();
}

void CloseRecordsAndConnection(Page& page) {
  CloseAndDrop(page, "rs");
  CloseAndDrop(page, "conn");
}

std::string Posted(std::string_view name) { return global::HostRequest().Form().Item(name); }

std::string TextOrNothing(const Variant& value) {
  const Variant v = ValueOf(value);
  return v.IsNull() ? std::string() : CStr(v);
}

}  // namespace brisvane::gathering::rules
