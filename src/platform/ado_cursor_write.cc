// Update: writes the values a page stored into the row's table, as an
// insert for a new row or an update of the current row by its `id`, then
// reads the written row back so the recordset shows what the database holds
// (the new `id`, the table's defaults).
#include <sqlite3.h>

#include <exception>

#include "platform/ado_internal.h"
#include "values/object.h"

namespace brisvane::ado::internal {
namespace {

std::string Quoted(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

// The one table every column of the result comes from.
const std::string& BaseTable(const Cursor& c) {
  const std::string& table = c.columns.front().table;
  for (const Column& col : c.columns) {
    if (col.table.empty() || col.table != table || col.origin.empty()) Raise(kErrNoBaseTable);
  }
  return table;
}

std::string ColumnList(const Cursor& c) {
  std::string out;
  for (const Column& col : c.columns) {
    if (!out.empty()) out += ',';
    out += Quoted(col.origin);
  }
  return out;
}

// Binds the stored values in column order, from parameter 1.
int BindChanges(const Cursor& c, sqlite3_stmt* stmt) {
  int n = 0;
  for (size_t i = 0; i < c.columns.size(); ++i) {
    if (c.assigned[i]) BindValue(stmt, ++n, c.pending[i], c.columns[i].kind);
  }
  return n;
}

void RunWrite(Cursor& c, sqlite3_stmt* stmt) {
  if (sqlite3_step(stmt) != SQLITE_DONE) RaiseDriver(c.db->handle);
}

sqlite3_int64 Insert(Cursor& c, const std::string& table) {
  std::string names, marks;
  for (size_t i = 0; i < c.columns.size(); ++i) {
    if (!c.assigned[i]) continue;
    if (!names.empty()) names += ',', marks += ',';
    names += Quoted(c.columns[i].origin);
    marks += '?';
  }
  const std::string sql =
      names.empty() ? "INSERT INTO " + Quoted(table) + " DEFAULT VALUES"
                    : "INSERT INTO " + Quoted(table) + " (" + names + ") VALUES (" + marks + ")";
  StmtPtr stmt = c.db->Prepare(sql);
  BindChanges(c, stmt.get());
  RunWrite(c, stmt.get());
  return sqlite3_last_insert_rowid(c.db->handle);
}

// Updates the current row by its `id`; gives the id it has afterwards.
Variant UpdateCurrent(Cursor& c, const std::string& table) {
  int id_index = -1;
  for (size_t i = 0; i < c.columns.size(); ++i) {
    if (NamesEqual(c.columns[i].origin, "id")) id_index = static_cast<int>(i);
  }
  if (id_index < 0) Raise(kErrNoBaseTable);
  const size_t id = static_cast<size_t>(id_index);
  const Variant old_id =
      c.has_row ? c.row[id] : ColumnValue(c.stmt.get(), id_index, c.columns[id].kind);
  std::string sets;
  for (size_t i = 0; i < c.columns.size(); ++i) {
    if (!c.assigned[i]) continue;
    if (!sets.empty()) sets += ',';
    sets += Quoted(c.columns[i].origin) + "=?";
  }
  StmtPtr stmt = c.db->Prepare("UPDATE " + Quoted(table) + " SET " + sets + " WHERE \"id\"=?");
  const int n = BindChanges(c, stmt.get());
  BindValue(stmt.get(), n + 1, old_id, ColumnKind::kValue);
  RunWrite(c, stmt.get());
  if (sqlite3_changes(c.db->handle) == 0) Raise(kErrRowMissing);
  return c.assigned[id] ? c.pending[id] : old_id;
}

// Reads the written row back into the cursor's own row; `bind_key` binds
// the key of the WHERE clause.
template <class BindKey>
void ReadBack(Cursor& c, const std::string& table, const char* key, BindKey bind_key) {
  StmtPtr stmt =
      c.db->Prepare("SELECT " + ColumnList(c) + " FROM " + Quoted(table) + " WHERE " + key + "=?");
  bind_key(stmt.get());
  const int rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW) {
    if (rc == SQLITE_DONE) Raise(kErrRowMissing);
    RaiseDriver(c.db->handle);
  }
  c.row.clear();
  for (size_t i = 0; i < c.columns.size(); ++i) {
    c.row.push_back(ColumnValue(stmt.get(), static_cast<int>(i), c.columns[i].kind));
  }
  c.has_row = true;
}

}  // namespace

void Cursor::Update() {
  RequireOpen();
  if (!updatable) Raise(kErrNotUpdatable);
  if (!adding && !HasChanges()) return;
  if (!AtRow()) Raise(kErrNoCurrentRow);
  // The write commits with the transaction its read began in, whether it
  // succeeded or not (a failed statement has undone itself).
  try {
    WriteRow();
  } catch (...) {
    try {
      ReleaseWrite();
    } catch (const std::exception&) {
      // The write's own error is the one to report.
    }
    throw;
  }
  ReleaseWrite();
}

void Cursor::WriteRow() {
  const std::string table = BaseTable(*this);
  if (adding) {
    const sqlite3_int64 rowid = Insert(*this, table);
    ReadBack(*this, table, "rowid", [rowid](sqlite3_stmt* s) { sqlite3_bind_int64(s, 1, rowid); });
  } else {
    const Variant id = UpdateCurrent(*this, table);
    ReadBack(*this, table, "\"id\"",
             [&id](sqlite3_stmt* s) { BindValue(s, 1, id, ColumnKind::kValue); });
  }
  ClearChanges();
}

}  // namespace brisvane::ado::internal
