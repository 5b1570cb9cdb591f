// The database schema: the tables of the site database and of the keyword
// database, from the one SQL file src/runtime/schema.sql, built into the
// library as text.
#ifndef BRISVANE_RUNTIME_SCHEMA_H_
#define BRISVANE_RUNTIME_SCHEMA_H_

#include <functional>
#include <string>
#include <string_view>

namespace brisvane {

enum class SchemaDatabase {
  kSite,     // admin, sort, alphabetical, db, gather_list_web, gather_id_web
  kKeyword,  // keyword
};

// The layout a file has once its aids are in place (its user_version).
inline constexpr int kSchemaLayout = 1;

// The whole schema file.
std::string_view SchemaSql();

// The statements of one database: its tables and its aids.
std::string SchemaSection(SchemaDatabase which);
// Its tables alone: the layout of the release before the aids.
std::string_view SchemaTables(SchemaDatabase which);
// Its aids alone: the indexes, trigram indexes and triggers that speed the
// pages up; every statement may run on a full database.
std::string_view SchemaAids(SchemaDatabase which);

// The aids for a file of an older layout: those of each database whose
// tables the file holds (`has_table` answers for a table name).
std::string SchemaUpgradeSql(const std::function<bool(std::string_view table)>& has_table);

// Creates a new database file holding the tables of `which`; refused when
// the file exists. For the site set-up and the tests: pages never create.
void CreateDatabaseFile(const std::string& path, SchemaDatabase which);

}  // namespace brisvane

#endif  // BRISVANE_RUNTIME_SCHEMA_H_
