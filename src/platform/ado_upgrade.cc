// A file laid out by an earlier release gets the schema's aids (indexes,
// trigram indexes and their triggers) on its first open: once, in one
// write transaction, so it either has all of them or none, and its rows
// are never touched. The layout reached is kept in the file's user_version.
#include <sqlite3.h>

#include <string>

#include "platform/ado_internal.h"
#include "runtime/schema.h"

namespace brisvane::ado::internal {
namespace {

int UserVersion(Database& db) {
  StmtPtr stmt = db.Prepare("PRAGMA user_version");
  if (sqlite3_step(stmt.get()) != SQLITE_ROW) RaiseDriver(db.handle);
  return sqlite3_column_int(stmt.get(), 0);
}

bool HasTable(Database& db, std::string_view name) {
  StmtPtr stmt = db.Prepare("select 1 from sqlite_schema where type='table' and name=?");
  sqlite3_bind_text(stmt.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) RaiseDriver(db.handle);
  return rc == SQLITE_ROW;
}

}  // namespace

void UpgradeLayout(Database& db) {
  if (UserVersion(db) >= kSchemaLayout) return;
  // Another connection holding the write lock longer than the busy
  // time-out (or doing this same work) leaves the file as it is for now:
  // without the aids the pages give the same answers, only slower.
  if (sqlite3_exec(db.handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
  try {
    if (UserVersion(db) < kSchemaLayout) {
      const std::string sql =
          SchemaUpgradeSql([&db](std::string_view table) { return HasTable(db, table); });
      if (!sql.empty()) db.Exec(sql.c_str());
    }
    db.Exec("COMMIT");
  } catch (...) {
    sqlite3_exec(db.handle, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace brisvane::ado::internal
