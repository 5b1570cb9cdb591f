// The database steps the category and publishing pages share, on the
// page's open connection `conn`: recordsets made through the server object
// and kept in a page property (or a local), statements run through the
// connection, and the close-and-drop that ends every block.
#ifndef BRISVANE_CATALOGUE_CATEGORIES_CATEGORY_RECORDS_H_
#define BRISVANE_CATALOGUE_CATEGORIES_CATEGORY_RECORDS_H_

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/ado.h"
#include "runtime/page.h"
#include "runtime/variant.h"

namespace brisvane::categories {

// The page's open connection; raises Object required when `conn` holds none.
std::shared_ptr<ado::Connection> PageConnection(Page& page);

// A new "adodb.recordset" opened on `conn` with a keyset cursor and `lock`
// (ado::kLockReadOnly or ado::kLockOptimistic).
std::shared_ptr<ado::Recordset> OpenRecords(Page& page, std::string_view sql, int lock,
                                            std::span<const Variant> params = {});
// The same, kept in the page property `property`.
ado::Recordset& OpenInto(Page& page, std::string_view property, std::string_view sql, int lock,
                         std::span<const Variant> params = {});
// The recordset of a query run through the connection, kept in `property`.
ado::Recordset& ExecuteInto(Page& page, std::string_view property, std::string_view sql,
                            std::span<const Variant> params = {});
// The recordset a page property holds.
ado::Recordset& RecordsOf(Page& page, std::string_view property);

// Runs a statement that gives no rows.
void ExecuteStatement(Page& page, std::string_view sql, std::span<const Variant> params = {});

// Both EOF and BOF: the query found no row.
bool NoRow(const ado::Recordset& rs);

// A field as text for the page's output; Null (no value) gives "".
std::string FieldText(const ado::Recordset& rs, std::string_view field);

// Closes what the property holds, when it holds an object, and drops it.
void CloseAndDrop(Page& page, std::string_view property);

}  // namespace brisvane::categories

#endif  // BRISVANE_CATALOGUE_CATEGORIES_CATEGORY_RECORDS_H_
