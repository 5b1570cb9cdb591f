#include "frame/page_db.h"

#include "frame/global.h"
#include "values/object.h"
#include "values/text.h"

namespace brisvane {

std::shared_ptr<ado::Connection> PageConnection(Page& page) {
  return ObjectAs<ado::Connection>(page.Prop(kConn));
}

void ExecuteStatement(Page& page, std::string_view sql, std::span<const Variant> params) {
  PageConnection(page)->Execute(sql, params);
}

void ExecuteStatement(Page& page, std::string_view sql, std::initializer_list<Variant> params) {
  ExecuteStatement(page, sql, std::span<const Variant>(params.begin(), params.size()));
}

std::shared_ptr<ado::Recordset> ExecuteQuery(Page& page, std::string_view sql,
                                             std::span<const Variant> params) {
  return PageConnection(page)->Execute(sql, params);
}

std::shared_ptr<ado::Recordset> NewRecordset(Page& page, std::string_view sql, int cursor, int lock,
                                             std::span<const Variant> params) {
  auto rs = ObjectAs<ado::Recordset>(Variant(global::HostServer().CreateObject("adodb.recordset")));
  rs->Open(sql, PageConnection(page), cursor, lock, params);
  return rs;
}

ado::Recordset& OpenRecordset(Page& page, std::string_view property, std::string_view sql,
                              int cursor, int lock, std::span<const Variant> params) {
  page.Prop(property) = Variant(NewRecordset(page, sql, cursor, lock, params));
  return RecordsetOf(page, property);
}

ado::Recordset& OpenRecordset(Page& page, std::string_view property, std::string_view sql,
                              int cursor, int lock, std::initializer_list<Variant> params) {
  return OpenRecordset(page, property, sql, cursor, lock,
                       std::span<const Variant>(params.begin(), params.size()));
}

ado::Recordset& RecordsetOf(Page& page, std::string_view property) {
  return *ObjectAs<ado::Recordset>(page.Prop(property));
}

bool HasNoRows(const ado::Recordset& rs) { return rs.Eof() && rs.Bof(); }

bool NoRecord(Page& page) { return HasNoRows(RecordsetOf(page)); }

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

std::string FieldText(const ado::Recordset& rs, std::string_view field) {
  return FieldText(rs.Value(field));
}

std::string WithoutHttp(std::string_view address) { return text::Replace(address, "http://", ""); }

}  // namespace brisvane
