// Opening and closing SQLite database files, and the errors of the layer.
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/ado.h"
#include "platform/ado_internal.h"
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

// A regular file that starts with SQLite's header; anything else is refused
// before SQLite sees it (SQLite would take an empty file for a new database).
void CheckDatabaseFile(const std::string& path) {
  if (path.empty()) FailOpen("No database file is named in the connection string.");
  if (path.find('\0') != std::string::npos) FailOpen("'" + path + "' is not a database file.");
  struct stat st;
  if (stat(path.c_str(), &st) != 0) FailOpen("Could not find file '" + path + "'.");
  if (S_ISDIR(st.st_mode)) FailOpen("'" + path + "' is a folder, not a database file.");
  char header[16] = {};
  std::ifstream in(path, std::ios::binary);
  if (S_ISREG(st.st_mode) && in.read(header, sizeof header) &&
      std::memcmp(header, "SQLite format 3", sizeof header) == 0) {
    return;
  }
  FailOpen("'" + path + "' is not a database file.");
}

}  // namespace

void Raise(int32_t number) { throw ScriptError(number, AdoErrorText(number), kSource); }

void RaiseDriver(sqlite3* db) { RaiseDriver(db ? sqlite3_errmsg(db) : "out of memory"); }

void RaiseDriver(std::string description) {
  throw ScriptError(kErrPlatform, std::move(description), kSource);
}

void StmtDeleter::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

Database::~Database() { sqlite3_close_v2(handle); }

void Database::Close() {
  for (const std::weak_ptr<Cursor>& weak : cursors) {
    if (auto cursor = weak.lock()) cursor->Close();
  }
  cursors.clear();
  sqlite3_close_v2(handle);
  handle = nullptr;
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
    FailOpen("Could not open '" + path + "': " + sqlite3_errmsg(db->handle));
  }
  try {
    UpgradeLayout(*db);
  } catch (const ScriptError& e) {
    FailOpen("Could not add the indexes to '" + path + "': " + e.description());
  }
  return db;
}

}  // namespace brisvane::ado::internal

namespace brisvane::ado {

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
