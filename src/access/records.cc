#include "access/records.h"

#include <vector>

#include "runtime/global.h"
#include "runtime/object.h"

namespace brisvane::access {
namespace {

Object& Held(Page& page, std::string_view property) {
  return *ObjectAs<Object>(page.Prop(property));
}

}  // namespace

void OpenRecordset(Page& page, std::string_view sql, std::initializer_list<Variant> values,
                   int32_t cursor, int32_t lock) {
  (void)values;
  page.Prop("rs") = Variant(global::HostServer().CreateObject("adodb.recordset"));
  Variant args[] = {Variant(sql), page.Prop("conn"), Variant(cursor), Variant(lock)};
  Held(page, "rs").Invoke("Open", args);
}

bool NoRecord(Page& page) {
  Object& rs = Held(page, "rs");
  return CBool(rs.GetProperty("EOF")) && CBool(rs.GetProperty("BOF"));
}

Variant FieldValue(Page& page, std::string_view name) {
  Variant arg(name);
  return ValueOf(Held(page, "rs").Invoke("Fields", std::span(&arg, 1)));
}

void StoreField(Page& page, std::string_view name, const Variant& value) {
  Variant args[] = {Variant(name), value};
  Held(page, "rs").Invoke("SetField", args);
}

void UpdateRecord(Page& page) { Held(page, "rs").Invoke("Update", {}); }

void ExecuteStatement(Page& page, std::string_view sql, std::initializer_list<Variant> values) {
  std::vector<Variant> args{Variant(sql)};
  args.insert(args.end(), values.begin(), values.end());
  Held(page, "conn").Invoke("Execute", args);
}

void CloseAndDrop(Page& page, std::string_view property) {
  Variant& held = page.Prop(property);
  if (held.IsObject() && held.AsObject()) held.AsObject()->Invoke("Close", {});
  held = Variant::Nothing();
}

}  // namespace brisvane::access
