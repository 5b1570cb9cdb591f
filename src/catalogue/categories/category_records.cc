#include "catalogue/categories/category_records.h"

#include "runtime/global.h"
#include "runtime/object.h"

namespace brisvane::categories {

std::shared_ptr<ado::Connection> PageConnection(Page& page) {
  return ObjectAs<ado::Connection>(page.Prop("conn"));
}

std::shared_ptr<ado::Recordset> OpenRecords(Page& page, std::string_view sql, int lock,
                                            std::span<const Variant> params) {
  auto rs = ObjectAs<ado::Recordset>(Variant(global::HostServer().CreateObject("adodb.recordset")));
  rs->Open(sql, PageConnection(page), ado::kOpenKeyset, lock, params);
  return rs;
}

ado::Recordset& OpenInto(Page& page, std::string_view property, std::string_view sql, int lock,
                         std::span<const Variant> params) {
  Variant& held = page.Prop(property);
  held = Variant(global::HostServer().CreateObject("adodb.recordset"));
  ado::Recordset& rs = *ObjectAs<ado::Recordset>(held);
  rs.Open(sql, PageConnection(page), ado::kOpenKeyset, lock, params);
  return rs;
}

ado::Recordset& ExecuteInto(Page& page, std::string_view property, std::string_view sql,
                            std::span<const Variant> params) {
  Variant& held = page.Prop(property);
  held = Variant(PageConnection(page)->Execute(sql, params));
  return *ObjectAs<ado::Recordset>(held);
}

ado::Recordset& RecordsOf(Page& page, std::string_view property) {
  return *ObjectAs<ado::Recordset>(page.Prop(property));
}

void ExecuteStatement(Page& page, std::string_view sql, std::span<const Variant> params) {
  PageConnection(page)->Execute(sql, params);
}

bool NoRow(const ado::Recordset& rs) { return rs.Eof() && rs.Bof(); }

std::string FieldText(const ado::Recordset& rs, std::string_view field) {
  const Variant value = rs.Value(field);
  return value.IsNull() ? std::string() : CStr(value);
}

void CloseAndDrop(Page& page, std::string_view property) {
  Variant& held = page.Prop(property);
  if (held.IsObject() && held.AsObject()) held.AsObject()->Invoke("Close", {});
  held = Variant::Nothing();
}

}  // namespace brisvane::categories
