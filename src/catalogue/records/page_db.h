// The database steps the record and keyword pages share, on the page's
// `conn` and `rs` properties: statements and lookups on the connection, a
// recordset opened into `rs`, field texts for writing, and the explicit
// close-and-drop every page does before it answers.
#ifndef BRISVANE_CATALOGUE_RECORDS_PAGE_DB_H_
#define BRISVANE_CATALOGUE_RECORDS_PAGE_DB_H_

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/ado.h"
#include "runtime/page.h"
#include "runtime/variant.h"

namespace brisvane::catalogue::records {

// ADO cursor and lock numbers as the pages pass them.
inline constexpr int kKeysetCursor = 1;
inline constexpr int kReadOnlyLock = 1;
inline constexpr int kOptimisticLock = 3;

// The page's open connection (Object required when `conn` holds none).
std::shared_ptr<ado::Connection> PageConnection(Page& page);

// A statement whose result is not read; "?" marks take `params`.
void ExecuteStatement(Page& page, std::string_view sql, std::span<const Variant> params = {});
// A lookup or count: a read-only result on its first row.
std::shared_ptr<ado::Recordset> ExecuteQuery(Page& page, std::string_view sql,
                                             std::span<const Variant> params = {});

// Creates a recordset through the server under `prog_id`, stores it in
// `rs` and opens `sql` on `conn` with the cursor and lock given.
void OpenPageRecordset(Page& page, std::string_view prog_id, std::string_view sql, int cursor,
                       int lock, std::span<const Variant> params = {});
ado::Recordset& PageRecordset(Page& page);

// Both at the end and before the start: the result has no row.
bool HasNoRows(const ado::Recordset& rs);

// Closes the object the property holds, when it holds one, and drops it.
void CloseAndDrop(Page& page, std::string_view property);
void CloseAndDrop(std::shared_ptr<ado::Recordset>& rs);

// A field's value as text for writing: Null (a field without value) is
// the empty text.
std::string FieldText(const Variant& value);

}  // namespace brisvane::catalogue::records

#endif  // BRISVANE_CATALOGUE_RECORDS_PAGE_DB_H_
