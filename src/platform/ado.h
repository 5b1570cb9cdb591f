// Database access objects: the connection, recordset and field objects the
// pages create by program identifier ("ADODB.Connection",
// "ADODB.Recordset"), over SQLite database files. Pages may call them
// through the typed members below or by name (Object::Invoke and friends);
// both ways do the same thing.
//
// Reads stream: a read-only recordset holds one prepared statement and steps it, so
// Move n costs time, not memory. The few query shapes of the paged lists
// run as faster statements that give the same rows (ado_plan.h): LIKE
// candidates from trigram indexes, and a Move over a whole list that seeks
// its row on the id index. Field values come as Variants: Null for no
// value, Long for whole numbers that fit 32 bits (Double beyond), Double,
// String, and Date for the date columns (text columns named "time" or
// ending in "_time", stored as "YYYY-MM-DD HH:MM:SS").
//
// Writes: a recordset opened with a lock other than read-only takes the
// database's write lock before it reads (BEGIN IMMEDIATE, waiting up to
// the busy time-out for other writers), reads its rows into memory and
// commits at its first Update, so a read-then-write never meets a newer
// commit of another connection between its read and its write (SQLite
// would refuse that write: "database is locked"). The lock goes at that
// Update, at Close, when the recordset or connection goes, when the page
// begins its own transaction, or at EndWritesHeldByThisThread. Inside a
// transaction the page began itself, the page's commit decides.
//
// Only SQLite opens the database files (see platform/database_files.h):
// Open checks the path with stat and lets SQLite's first read tell a
// database from any other file.
//
// Threads: a connection and its recordsets belong to one thread.
#ifndef BRISVANE_PLATFORM_ADO_H_
#define BRISVANE_PLATFORM_ADO_H_

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/object.h"
#include "runtime/variant.h"

namespace brisvane::ado {

// Cursor types and lock types in their ADO meaning. Every cursor streams
// forward; the lock decides whether AddNew, field stores and Update work.
inline constexpr int kOpenForwardOnly = 0;
inline constexpr int kOpenKeyset = 1;
inline constexpr int kLockReadOnly = 1;
inline constexpr int kLockPessimistic = 2;
inline constexpr int kLockOptimistic = 3;
inline constexpr int kLockBatchOptimistic = 4;

// How long a statement waits for another writer before it fails.
inline constexpr int kBusyTimeoutMs = 5000;

namespace internal {
struct Database;
struct Cursor;
}  // namespace internal

class Recordset;
class Field;

class Connection : public Object {
 public:
  Connection();
  ~Connection() override;
  std::string_view TypeName() const override { return "Connection"; }

  // Opens the file named by the DBQ entry of an ODBC-style connection
  // string; the other entries are accepted and ignored. Never creates a
  // file: a missing file, a folder, a file that is no database or an empty
  // path fail with a description of the cause.
  void Open(std::string_view connection_string);
  bool IsOpen() const;
  // Closes the connection and every recordset still open on it.
  void Close();

  // Runs one statement with its "?" parameters bound to `params`. A query
  // gives a read-only recordset on its first row; any other statement a
  // closed recordset, with the number of changed rows in
  // `records_affected` when given.
  std::shared_ptr<Recordset> Execute(std::string_view sql, std::span<const Variant> params = {},
                                     int32_t* records_affected = nullptr);

  // For a read-then-write that must not interleave with another writer:
  // BEGIN IMMEDIATE takes the write lock before the read.
  void BeginImmediate();
  void Commit();
  void Rollback();
  // True inside a transaction that BeginImmediate (or BeginTrans) began.
  bool InTransaction() const;

  // Late binding: Open, Execute, Close, BeginTrans, CommitTrans,
  // RollbackTrans, State, ConnectionString.
  Variant Invoke(std::string_view name, std::span<Variant> args) override;
  void LetProperty(std::string_view name, const Variant& value) override;

  // The open database; raises "Operation is not allowed when the object is
  // closed" when there is none.
  const std::shared_ptr<internal::Database>& database() const;

 private:
  std::shared_ptr<internal::Database> db_;
  std::string connection_string_;
};

// Begins a write transaction on construction; rolls it back on
// destruction unless Commit() was called.
class WriteTransaction {
 public:
  explicit WriteTransaction(Connection& conn);
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  void Commit();

 private:
  Connection& conn_;
  bool done_ = false;
};

// A savepoint inside the open transaction, for work that must be undone
// alone: Rollback undoes what was done since construction; either way the
// savepoint is released on destruction.
class Savepoint {
 public:
  explicit Savepoint(Connection& conn);
  ~Savepoint();
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;
  void Rollback();

 private:
  Connection& conn_;
};

class Recordset : public Object {
 public:
  Recordset();
  ~Recordset() override;
  std::string_view TypeName() const override { return "Recordset"; }

  // Runs the query on `conn`, with its "?" parameters bound to `params`,
  // and stands on the first row. With a lock other than read-only the rows
  // can be changed and added (the query must read one table and its `id`),
  // and the write lock is taken first (see the top of this file): open
  // such a recordset on the rows to change only, as they are read whole.
  void Open(std::string_view sql, const std::shared_ptr<Connection>& conn,
            int cursor_type = kOpenForwardOnly, int lock_type = kLockReadOnly,
            std::span<const Variant> params = {});
  bool IsOpen() const;
  void Close();

  bool Eof() const;
  // True only for a result without rows (then Eof() is true as well).
  bool Bof() const;
  void MoveNext();
  // n rows forward; past the last row the recordset is at its end.
  void Move(int32_t n);

  // The current row's field, by name without regard to letter case.
  Variant Value(std::string_view field) const;
  // Stores a value in the current or new row; it is written at Update.
  void SetValue(std::string_view field, const Variant& value);
  // A field object that reads whatever row is current.
  std::shared_ptr<Field> FieldObject(std::string_view field) const;
  int FieldCount() const;
  std::string FieldName(int index) const;

  // Starts a new row; Update inserts it (the database gives its `id`) and
  // the recordset then stands on it.
  void AddNew();
  // Writes the stored values: inserts the new row, or updates the current
  // row by its `id`. Nothing to write does nothing.
  void Update();

  // Late binding: Open, Close, EOF, BOF, MoveNext, Move, AddNew, Update,
  // Fields / Collect / the default member with a field name, State.
  // LetProperty with a field name stores into that field.
  Variant Invoke(std::string_view name, std::span<Variant> args) override;
  void LetProperty(std::string_view name, const Variant& value) override;

  // Recordsets of a statement run by Connection::Execute.
  void Attach(std::shared_ptr<internal::Cursor> cursor);

 private:
  internal::Cursor& Live() const;  // raises when closed
  std::shared_ptr<internal::Cursor> cursor_;
};

class Field : public Object {
 public:
  Field(std::shared_ptr<internal::Cursor> cursor, int index);
  std::string_view TypeName() const override { return "Field"; }

  std::string Name() const;
  Variant Value() const;
  void SetValue(const Variant& value);

  // Late binding: Value (get and let), Name.
  Variant Invoke(std::string_view name, std::span<Variant> args) override;
  void LetProperty(std::string_view name, const Variant& value) override;
  bool HasDefaultValue() const override { return true; }
  Variant DefaultValue() override { return Value(); }

 private:
  std::shared_ptr<internal::Cursor> cursor_;
  int index_;
};

// The path a connection string names in its DBQ entry ("" when none).
// Entries are "key=value" separated by ";"; keys ignore letter case; a
// value may be wrapped in braces to hold a ";".
std::string DatabasePathOf(std::string_view connection_string);

// Sets SQLite up for many threads (no memory statistics). Call once at
// start, before any database is opened; later calls do nothing.
void InitializeDriver();

// Closes the connections the pool keeps between pages (they close on their
// own after a short idle time): at the host's end, and for tests.
void CloseIdleConnections();

// Creates a new database file (refused when the path exists) in WAL mode
// and runs `schema_sql` in it. The one way this layer makes a file.
void CreateDatabaseFile(const std::string& path, std::string_view schema_sql);

// Reads of the pages' list shapes run faster equivalents by default (see
// ado_plan.h); off, every statement runs as written and Move steps every
// row. For tests and benchmarks that compare the two.
void UseFasterPlans(bool on);

// Commits the write transactions that updatable recordsets of this thread
// still hold: the host calls it after every page, so a page that stopped
// between opening a recordset for update and its Update or Close (a trapped
// error) keeps no other writer waiting.
void EndWritesHeldByThisThread();

// Registers "ADODB.Connection" and "ADODB.Recordset".
void RegisterAdoObjects();

}  // namespace brisvane::ado

#endif  // BRISVANE_PLATFORM_ADO_H_
