#include "catalogue/records/page_db.h"

#include "runtime/global.h"
#include "runtime/object.h"

namespace brisvane::catalogue::records {

std::shared_ptr<ado::Connection> PageConnection(Page& page) {
  return ObjectAs<ado::Connection>(page.Prop("conn"));
}

void ExecuteStatement(Page& page, std::string_view sql, std::span<const Variant> params) {
  PageConnection(page)->Execute(sql, params);
}

std::shared_ptr<ado::Recordset> ExecuteQuery(Page& page, std::string_view sql,
                                             std::span<const Variant> params) {
  return PageConnection(page)->Execute(sql, params);
}

void OpenPageRecordset(Page& page, std::string_view prog_id, std::string_view sql, int cursor,
                       int lock, std::span<const Variant> params) {
  page.Prop("rs") = Variant(global::HostServer().CreateObject(prog_id));
  PageRecordset(page).Open(sql, PageConnection(page), cursor, lock, params);
}

ado::Recordset& PageRecordset(Page& page) { return *ObjectAs<ado::Recordset>(page.Prop("rs")); }

bool HasNoRows(const ado::Recordset& rs) { return rs.Eof() && rs.Bof(); }

void CloseAndDrop(Page& page, std::string_view property) {
  Variant& held = page.Prop(property);
  if (held.IsObject() && held.AsObject()) held.AsObject()->Invoke("Close", {});
  held = Variant::Nothing();
}

void CloseAndDrop(std::shared_ptr<ado::Recordset>& rs) {
  if (rs) rs->Close();
  rs.reset();
}

std::string FieldText(const Variant& value) {
  const Variant v = ValueOf(value);
  return v.IsNull() ? std::string() : CStr(v);
}

}  // namespace brisvane::catalogue::records
