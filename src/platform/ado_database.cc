// Opening and closing SQLite database files, and the errors of the layer.
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ado.h"
#include "platform/ado_internal.h"
#include "platform/database_files.h"
#include "runtime/script_error.h"

namespace brisvane::ado::internal {
namespace {

constexpr char kSource[] = "ADODB";

const char* AdoErrorText(int32_t number) {
  switch (number) {
    case kErrArguments:
      return "Arguments are of the wrong type, are out of acceptable range, or are in conflict "
             "with one another.";
    case kErrNoCurrentRow:
      return "Either BOF or EOF is True, or the current record has been deleted. Requested "
             "operation requires a current record.";
    case kErrNotUpdatable:
      return "Current Recordset does not support updating. This may be a limitation of the "
             "provider, or of the selected locktype.";
    case kErrItemNotFound:
      return "Item cannot be found in the collection corresponding to the requested name or "
             "ordinal.";
    case kErrClosed:
      return "Operation is not allowed when the object is closed.";
    case kErrAlreadyOpen:
      return "Operation is not allowed when the object is open.";
    case kErrNoBaseTable:
      return "Insufficient base table information for updating or refreshing.";
    case kErrRowMissing:
      return "Row cannot be located for updating. Some values may have been changed since it was "
             "last read.";
    case kErrBackward:
      return "Rowset does not support fetching backward.";
    default:
      return "Unspecified error";
  }
}

[[noreturn]] void FailOpen(std::string description) {
  throw ScriptError(kErrPlatform, std::move(description), kSource);
}

// What the connection step checks before SQLite sees the path. It opens
// nothing itself: only SQLite opens a database file in this process (see
// platform/database_files.h), so whether the file holds a database is
// answered by SQLite's own first read (SQLITE_NOTADB). The checks here are
// those SQLite cannot make: a missing file must not be created, an empty
// file would be taken for a new database, and a companion file ("-wal",
// "-shm", "-journal") opened as a database would give SQLite a second
// descriptor of a file it locks through another.
void CheckDatabaseFile(const std::string& path) {
  if (path.empty()) FailOpen("No database file is named in the connection string.");
  if (path.find('\0') != std::string::npos || dbfiles::IsCompanionName(path)) {
    FailOpen("'" + path + "' is not a database file.");
  }
  struct stat st;
  if (stat(path.c_str(), &st) != 0) FailOpen("Could not find file '" + path + "'.");
  if (S_ISDIR(st.st_mode)) FailOpen("'" + path + "' is a folder, not a database file.");
  if (!S_ISREG(st.st_mode) || st.st_size == 0) FailOpen("'" + path + "' is not a database file.");
}

// The first read of a new connection failed.
[[noreturn]] void FailFirstRead(sqlite3* handle, const std::string& path) {
  if (sqlite3_errcode(handle) == SQLITE_NOTADB) FailOpen("'" + path + "' is not a database file.");
  FailOpen("Could not open '" + path + "': " + sqlite3_errmsg(handle));
}

// The databases whose held write transaction is open, with the thread that
// took it, so the end of a request can end what a page left standing.
struct HeldWrites {
  std::mutex mutex;
  std::map<Database*, std::thread::id> by_database;
};

HeldWrites& Held() {
  static HeldWrites* held = new HeldWrites;  // never destroyed: used until exit
  return *held;
}

void NoteHeld(Database* db, bool held) {
  HeldWrites& h = Held();
  std::lock_guard lock(h.mutex);
  if (held) {
    h.by_database[db] = std::this_thread::get_id();
  } else {
    h.by_database.erase(db);
  }
}

}  // namespace

void Raise(int32_t number) { throw ScriptError(number, AdoErrorText(number), kSource); }

void RaiseDriver(sqlite3* db) { RaiseDriver(db ? sqlite3_errmsg(db) : "out of memory"); }

void RaiseDriver(std::string description) {
  throw ScriptError(kErrPlatform, std::move(description), kSource);
}

void StmtDeleter::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

Database::Database() = default;

Database::~Database() {
  if (write_held()) {
    try {
      EndHeldWrite();
    } catch (const std::exception&) {
      // Closing below rolls back what could not be committed.
    }
  }
  NoteHeld(this, false);
  LetGo();
}

void Database::Close() {
  // What the recordsets wrote stays written, as each Update would have
  // committed on its own.
  if (write_held()) EndHeldWrite();
  for (const std::weak_ptr<Cursor>& weak : cursors) {
    if (auto cursor = weak.lock()) cursor->Close();
  }
  cursors.clear();
  LetGo();
}

void Database::LetGo() {
  if (pooled) {
    ReleaseHandle(*this);  // takes the handle and the mark
  } else {
    sqlite3_close_v2(handle);
    handle = nullptr;
  }
  open_mark.reset();
}

bool Database::HoldWrite() {
  if (write_held()) {
    ++write_holders;
    return true;
  }
  if (!sqlite3_get_autocommit(handle)) return false;
  Exec("BEGIN IMMEDIATE");
  ++write_generation;
  write_holders = 1;
  NoteHeld(this, true);
  return true;
}

void Database::ReleaseWrite(uint64_t generation) {
  if (!write_held() || generation != write_generation) return;
  if (--write_holders == 0) EndHeldWrite();
}

void Database::EndHeldWrite() {
  write_holders = 0;
  NoteHeld(this, false);
  if (handle && !sqlite3_get_autocommit(handle)) Exec("COMMIT");
}

void Database::Exec(const char* sql) {
  if (sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK) RaiseDriver(handle);
}

StmtPtr Database::Prepare(std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &raw, &tail) !=
      SQLITE_OK) {
    RaiseDriver(handle);
  }
  StmtPtr stmt(raw);
  const char* end = sql.data() + sql.size();
  for (; tail && tail < end; ++tail) {
    if (!std::strchr(" \t\r\n;", *tail))
      RaiseDriver("Characters found after end of SQL statement.");
  }
  if (!stmt) RaiseDriver("Command text was not set for the command object.");
  return stmt;
}

std::shared_ptr<Database> OpenDatabase(const std::string& path) {
  CheckDatabaseFile(path);
  auto db = std::make_shared<Database>();
  // No SQLITE_OPEN_CREATE (a missing file must fail) and no URI names (the
  // path is taken literally).
  const int rc = sqlite3_open_v2(path.c_str(), &db->handle,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = db->handle ? sqlite3_errmsg(db->handle) : sqlite3_errstr(rc);
    FailOpen("Could not open '" + path + "': " + why);
  }
  sqlite3_busy_timeout(db->handle, kBusyTimeoutMs);
  // The pages' SQL reaches this one file only: no other file can be
  // attached (which could create one), and the schema cannot be written
  // around SQLite's checks.
  sqlite3_limit(db->handle, SQLITE_LIMIT_ATTACHED, 0);
  sqlite3_db_config(db->handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  // Reads the file for the first time, so a damaged or locked file fails
  // here, in Open.
  if (sqlite3_exec(db->handle, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    FailFirstRead(db->handle, path);
  }
  db->open_mark = std::make_unique<dbfiles::OpenDatabaseMark>(path);
  try {
    UpgradeLayout(*db);
  } catch (const ScriptError& e) {
    FailOpen("Could not add the indexes to '" + path + "': " + e.description());
  }
  return db;
}

}  // namespace brisvane::ado::internal

namespace brisvane::ado {

void InitializeDriver() {
  static std::once_flag once;
  // Debian's SQLite keeps memory statistics, and every allocation of every
  // connection then takes one process-wide mutex: database pages on the
  // page workers queued on it instead of running side by side. It can only
  // be turned off before SQLite's first use.
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

void EndWritesHeldByThisThread() {
  std::vector<internal::Database*> mine;
  {
    internal::HeldWrites& h = internal::Held();
    std::lock_guard lock(h.mutex);
    for (const auto& [db, thread] : h.by_database) {
      if (thread == std::this_thread::get_id()) mine.push_back(db);
    }
  }
  // A connection belongs to one thread, so none of these goes away meanwhile.
  for (internal::Database* db : mine) {
    try {
      db->EndHeldWrite();
    } catch (const std::exception&) {
      // The connection keeps its transaction; its own close rolls it back.
    }
  }
}

void CreateDatabaseFile(const std::string& path, std::string_view schema_sql) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0) internal::RaiseDriver("'" + path + "' already exists.");
  sqlite3* handle = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::string sql = "PRAGMA journal_mode=WAL;\n" + std::string(schema_sql);
  char* message = nullptr;
  if (rc == SQLITE_OK) rc = sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &message);
  std::string why = message ? message : (handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
  sqlite3_free(message);
  sqlite3_close_v2(handle);
  if (rc != SQLITE_OK) {
    std::remove(path.c_str());
    internal::RaiseDriver("Could not create '" + path + "': " + why);
  }
}

}  // namespace brisvane::ado
