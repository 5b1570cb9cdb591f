#include "category_records.h"

namespace brisvane::catalogue::categories {

std::shared_ptr<ado::Recordset> OpenRecords(Page& page, std::string_view sql, int lock,
                                            std::span<const Variant> params) {
  return NewRecordset(page, sql, kKeysetCursor, lock, params);
}

ado::Recordset& OpenInto(Page& page, std::string_view property, std::string_view sql, int lock,
                         std::span<const Variant> params) {
  return OpenRecordset(page, property, sql, kKeysetCursor, lock, params);
}

ado::Recordset& ExecuteInto(Page& page, std::string_view property, std::string_view sql,
                            std::span<const Variant> params) {
  Variant& held = page.Prop(property);
  held = Variant(ExecuteQuery(page, sql, params));
  return RecordsetOf(page, property);
}

}  // namespace brisvane::catalogue::categories
