// The database schema: the tables of the site database and of the keyword
// database, from the one SQL file src/runtime/schema.sql, built into the
// library as text.
#ifndef BRISVANE_RUNTIME_SCHEMA_H_
#define BRISVANE_RUNTIME_SCHEMA_H_

#include <string>
#include <string_view>

namespace brisvane {

enum class SchemaDatabase {
  kSite,     // admin, sort, alphabetical, db, gather_list_web, gather_id_web
  kKeyword,  // keyword
};

// The whole schema file.
std::string_view SchemaSql();

// The statements of one database: the file's section for it.
std::string_view SchemaSection(SchemaDatabase which);

// Creates a new database file holding the tables of `which`; refused when
// the file exists. For the site set-up and the tests: pages never create.
void CreateDatabaseFile(const std::string& path, SchemaDatabase which);

}  // namespace brisvane

#endif  // BRISVANE_RUNTIME_SCHEMA_H_
