#include "access/records.h"

#include <vector>

#include "platform/ado.h"
#include "runtime/global.h"
#include "runtime/object.h"

namespace brisvane::access {
namespace {

ado::Recordset& Records(Page& page) { return *ObjectAs<ado::Recordset>(page.Prop("rs")); }

}  // namespace

void OpenRecordset(Page& page, std::string_view sql, std::initializer_list<Variant> values,
                   int32_t cursor, int32_t lock) {
  page.Prop("rs") = Variant(global::HostServer().CreateObject("adodb.recordset"));
  const std::vector<Variant> params(values);
  Records(page).Open(sql, ObjectAs<ado::Connection>(page.Prop("conn")), cursor, lock, params);
}

bool NoRecord(Page& page) { return Records(page).Eof() && Records(page).Bof(); }

Variant FieldValue(Page& page, std::string_view name) { return Records(page).Value(name); }

void StoreField(Page& page, std::string_view name, const Variant& value) {
  Records(page).SetValue(name, value);
}

void UpdateRecord(Page& page) { Records(page).Update(); }

void ExecuteStatement(Page& page, std::string_view sql, std::initializer_list<Variant> values) {
  const std::vector<Variant> params(values);
  ObjectAs<ado::Connection>(page.Prop("conn"))->Execute(sql, params);
}

void CloseAndDrop(Page& page, std::string_view property) {
  Variant& held = page.Prop(property);
  if (held.IsObject() && held.AsObject()) held.AsObject()->Invoke("Close", {});
  held = Variant::Nothing();
}

}  // namespace brisvane::access
