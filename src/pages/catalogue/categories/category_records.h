// The recordset shapes the category and publishing pages use beside the
// shared page database steps (frame/page_db.h): keyset recordsets kept in
// a local or a page property, and query results kept in a property.
#ifndef BRISVANE_PAGES_CATALOGUE_CATEGORIES_CATEGORY_RECORDS_H_
#define BRISVANE_PAGES_CATALOGUE_CATEGORIES_CATEGORY_RECORDS_H_

#include <memory>
#include <span>
#include <string_view>

#include "frame/page.h"
#include "frame/page_db.h"
#include "platform/ado.h"
#include "values/variant.h"

namespace brisvane::catalogue::categories {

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

}  // namespace brisvane::catalogue::categories

#endif  // BRISVANE_PAGES_CATALOGUE_CATEGORIES_CATEGORY_RECORDS_H_
