#include "category_fields.h"

namespace brisvane::catalogue::categories {

Variant ZeroWhenEmpty(const Variant& value) {
  if (value.IsEmpty() || (value.IsString() && value.AsString().empty())) return Variant("0");
  return value;
}

void StoreCategory(ado::Recordset& rs, const Variant& name, const Variant& sort_id,
                   const Variant& alphabetical_id) {
  rs.SetValue("sort", name);
  rs.SetValue("sort_id", ZeroWhenEmpty(sort_id));
  rs.SetValue("alphabetical_id", ZeroWhenEmpty(alphabetical_id));
}

}  // namespace brisvane::catalogue::categories
