// The database steps every page with a connection takes, on its page
// properties: the open connection in `conn`, statements and lookups run
// through it, recordsets made through the server object and kept in a
// property (`rs`, `rsa`), and the explicit close-and-drop each page does
// before it answers.
#ifndef BRISVANE_FRAME_PAGE_DB_H_
#define BRISVANE_FRAME_PAGE_DB_H_

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "frame/page.h"
#include "platform/ado.h"
#include "values/variant.h"

namespace brisvane {

// The properties of the pages with a database: the connection, its text
// and the recordset most pages keep.
inline constexpr std::string_view kConn = "conn";
inline constexpr std::string_view kConnstr = "connstr";
inline constexpr std::string_view kRs = "rs";

// Cursor and lock numbers as the pages pass them, in their ADO meaning.
inline constexpr int kKeysetCursor = ado::kOpenKeyset;
inline constexpr int kReadOnlyLock = ado::kLockReadOnly;
inline constexpr int kOptimisticLock = ado::kLockOptimistic;

// The page's open connection; raises Object required when `conn` holds none.
std::shared_ptr<ado::Connection> PageConnection(Page& page);

// A statement whose result is not read; "?" marks take `params` in order.
void ExecuteStatement(Page& page, std::string_view sql, std::span<const Variant> params = {});
void ExecuteStatement(Page& page, std::string_view sql, std::initializer_list<Variant> params);
// A lookup or count: a read-only result on its first row.
std::shared_ptr<ado::Recordset> ExecuteQuery(Page& page, std::string_view sql,
                                             std::span<const Variant> params = {});

// A new "adodb.recordset" made through the server and opened on `conn`
// with the cursor and lock given.
std::shared_ptr<ado::Recordset> NewRecordset(Page& page, std::string_view sql, int cursor, int lock,
                                             std::span<const Variant> params = {});
// The same, kept in the page property `property`.
ado::Recordset& OpenRecordset(Page& page, std::string_view property, std::string_view sql,
                              int cursor, int lock, std::span<const Variant> params = {});
ado::Recordset& OpenRecordset(Page& page, std::string_view property, std::string_view sql,
                              int cursor, int lock, std::initializer_list<Variant> params);
// The recordset a page property holds.
ado::Recordset& RecordsetOf(Page& page, std::string_view property = kRs);

// Both at the end and before the start: the query found no row.
bool HasNoRows(const ado::Recordset& rs);
bool NoRecord(Page& page);  // of the recordset in `rs`

// Closes the object a property holds, when it holds one, and drops it.
void CloseAndDrop(Page& page, std::string_view property);
void CloseAndDrop(std::shared_ptr<ado::Recordset>& rs);

// A value as text for writing, a field object's content included: Null (a
// field without value) is the empty text.
std::string FieldText(const Variant& value);
std::string FieldText(const ado::Recordset& rs, std::string_view field);

// An address as table `db` stores it: every "http://" removed (exact case).
std::string WithoutHttp(std::string_view address);

}  // namespace brisvane

#endif  // BRISVANE_FRAME_PAGE_DB_H_
