// Inside the database access objects: the SQLite handle shared by a
// connection and its recordsets, and the streaming cursor a recordset and
// its field objects share. Only the ado_*.cc files use this header; the
// SQLite types are named here, never defined.
#ifndef BRISVANE_PLATFORM_ADO_INTERNAL_H_
#define BRISVANE_PLATFORM_ADO_INTERNAL_H_

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/variant.h"

struct sqlite3;
struct sqlite3_stmt;

namespace brisvane::dbfiles {
class OpenDatabaseMark;
}  // namespace brisvane::dbfiles

namespace brisvane::ado::internal {

// ADO's own error numbers; Raise gives each its classic text.
inline constexpr int32_t kErrArguments = 3001;
inline constexpr int32_t kErrNoCurrentRow = 3021;
inline constexpr int32_t kErrNotUpdatable = 3251;
inline constexpr int32_t kErrItemNotFound = 3265;
inline constexpr int32_t kErrClosed = 3704;
inline constexpr int32_t kErrAlreadyOpen = 3705;
inline constexpr int32_t kErrNoBaseTable = 3219;
inline constexpr int32_t kErrRowMissing = 3640;
inline constexpr int32_t kErrBackward = 3220;

[[noreturn]] void Raise(int32_t number);
// The driver's failure: SQLite's own description of the last error.
[[noreturn]] void RaiseDriver(sqlite3* db);
[[noreturn]] void RaiseDriver(std::string description);

struct Cursor;
struct OffsetSeek;

struct StmtDeleter {
  void operator()(sqlite3_stmt* stmt) const;
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

// One open database file. The connection and every cursor on it share it,
// so the handle goes after the last of them has gone: back to the pool when
// it came from there (ado_pool.cc), else closed.
//
// Read-then-write: SQLite cannot turn a read snapshot into a write once
// another connection has committed after it began ("database is locked",
// and the busy time-out does not help). So a cursor opened for update takes
// the write lock first (HoldWrite: BEGIN IMMEDIATE, which waits its turn)
// and reads its rows inside that transaction; its Update commits. The
// transaction is this connection's only while a holder stands on it.
struct Database {
  sqlite3* handle = nullptr;
  std::vector<std::weak_ptr<Cursor>> cursors;  // to close with the connection
  std::unique_ptr<dbfiles::OpenDatabaseMark> open_mark;
  int write_holders = 0;          // cursors standing on the held write transaction
  uint64_t write_generation = 0;  // counts the held write transactions begun
  std::string path;               // the file, for handing the handle back
  bool pooled = false;            // the handle goes back to the pool
  bool touched = false;           // a statement may have changed the handle's settings

  Database();
  ~Database();
  // Closes every cursor still open on it, then lets the handle go.
  void Close();
  // The handle and its mark back to the pool, or closed.
  void LetGo();
  // Runs statements that give no rows (pragmas, transaction control).
  void Exec(const char* sql);
  // Prepares one statement (already in SQLite's dialect); text after it
  // other than blanks and ";" is refused, so one call runs one statement.
  StmtPtr Prepare(std::string_view sql);

  // Before a read that a write will follow: takes the write lock unless a
  // transaction is already open (the page's own, which then decides).
  // True when the caller now holds the write and must release it.
  bool HoldWrite();
  // A holder of the transaction `generation` is done; after the last one
  // the transaction commits.
  void ReleaseWrite(uint64_t generation);
  // Commits the held write transaction whatever holders remain (the
  // connection closes, the page begins its own transaction, the request
  // ends). Their later writes are then single statements.
  void EndHeldWrite();
  bool write_held() const { return write_holders > 0; }
};

// Opens an existing database file for reading and writing; never creates.
// A file of an older layout gets the schema's aids first (ado_upgrade.cc).
std::shared_ptr<Database> OpenDatabase(const std::string& path);
void UpgradeLayout(Database& db);

// The same through the connection pool (ado_pool.cc): a handle another
// page gave back clean, when the file is still the one it opened, else a
// new one from OpenDatabase.
std::shared_ptr<Database> OpenPooled(const std::string& path);
// Takes `db`'s handle and open mark: back to the pool when the handle is
// clean, else closed.
void ReleaseHandle(Database& db);
// For tests: the idle handles kept for a file.
size_t IdleHandlesForTesting(const std::string& path);

enum class ColumnKind { kValue, kDate };

struct Column {
  std::string name;    // as the result names it
  std::string table;   // the table it comes from; "" for an expression
  std::string origin;  // the table's column name; "" for an expression
  ColumnKind kind = ColumnKind::kValue;
};

// Text columns named "time" or ending in "_time" hold dates.
ColumnKind KindOf(const char* declared_type, std::string_view column_name);
std::vector<Column> DescribeColumns(sqlite3_stmt* stmt);

void BindValue(sqlite3_stmt* stmt, int index, const Variant& value, ColumnKind kind);
void BindAll(sqlite3_stmt* stmt, std::span<const Variant> params);
Variant ColumnValue(sqlite3_stmt* stmt, int index, ColumnKind kind);

// The rows of one query, read one at a time from its statement.
struct Cursor {
  std::shared_ptr<Database> db;
  StmtPtr stmt;
  std::vector<Column> columns;
  bool open = false;
  bool updatable = false;
  bool done = false;   // the statement has given its last row
  bool empty = false;  // it never gave one
  // An updatable cursor reads its rows ahead, inside its write transaction,
  // and then holds no statement: nothing of its read stays open when it
  // writes. Its rows are the ones a page means to change (found by id or
  // name, or none for an insert).
  bool read_ahead = false;
  std::vector<std::vector<Variant>> rows_ahead;
  size_t next_ahead = 0;
  bool holds_write = false;       // stands on its database's held write
  uint64_t write_generation = 0;  // of the transaction it stands on
  // A row held apart from the statement: a row just written, read back.
  bool has_row = false;
  std::vector<Variant> row;
  // Values stored since the last Update; when adding, they are a new row.
  bool adding = false;
  std::vector<Variant> pending;
  std::vector<bool> assigned;
  // A read of a whole list can seek a Move from its first row on the id
  // index (ado_plan.h); null when it cannot.
  std::shared_ptr<const OffsetSeek> seek;
  bool at_first = false;  // on the first row, never moved

  ~Cursor();
  void Close();
  // Lets go of the held write transaction, if it stands on it.
  void ReleaseWrite();
  // The next row, from the statement or from the rows read ahead; false at
  // the end.
  bool Advance();
  void ReadAhead();
  void RequireOpen() const;
  int ColumnIndex(std::string_view name) const;    // -1 when absent
  int RequireColumn(std::string_view name) const;  // raises 3265
  bool AtRow() const;
  Variant Read(int index) const;
  void Store(int index, const Variant& value);
  void Step(int32_t rows);
  void AddNew();
  void Update();  // ado_cursor_write.cc

 private:
  void WriteRow();
  bool HasChanges() const;
  void ClearChanges();
};

// Runs a statement on `db`: a cursor on the first row of a query, or
// nullptr for a statement without result columns (its changed-row count
// goes to `changes`).
std::shared_ptr<Cursor> Run(const std::shared_ptr<Database>& db, std::string_view sql,
                            std::span<const Variant> params, bool updatable, int32_t* changes);

}  // namespace brisvane::ado::internal

#endif  // BRISVANE_PLATFORM_ADO_INTERNAL_H_
