// The few database operations the access pages need, on the page's `conn`
// and `rs` properties: open a recordset on the admin table, read and store
// fields, run an update with bound values, and close what was opened.
#ifndef BRISVANE_ACCESS_RECORDS_H_
#define BRISVANE_ACCESS_RECORDS_H_

#include <initializer_list>
#include <string_view>

#include "runtime/page.h"
#include "runtime/variant.h"

namespace brisvane::access {

// ADO cursor and lock numbers.
inline constexpr int32_t kKeysetCursor = 1;
inline constexpr int32_t kReadOnlyLock = 1;
inline constexpr int32_t kOptimisticLock = 3;

// A new "adodb.recordset" in the page's `rs`, opened on `conn` with `sql`,
// whose "?" marks take `values` in order.
void OpenRecordset(Page& page, std::string_view sql, std::initializer_list<Variant> values,
                   int32_t cursor, int32_t lock);
// Both EOF and BOF: the query found no record.
bool NoRecord(Page& page);
// The current record's field; Null where it holds nothing.
Variant FieldValue(Page& page, std::string_view name);
void StoreField(Page& page, std::string_view name, const Variant& value);
void UpdateRecord(Page& page);

// Runs a statement on `conn`; its "?" marks take `values` in order.
void ExecuteStatement(Page& page, std::string_view sql, std::initializer_list<Variant> values);

// Closes the object a property holds (when it holds one) and drops it.
void CloseAndDrop(Page& page, std::string_view property);

}  // namespace brisvane::access

#endif  // BRISVANE_ACCESS_RECORDS_H_
