#include "runtime/schema.h"

#include <algorithm>

#include "platform/ado.h"

namespace brisvane {
namespace {

std::string_view SectionName(SchemaDatabase which) {
  return which == SchemaDatabase::kSite ? "site" : "keyword";
}

// The text after the line "-- KIND: NAME" up to the next such line.
std::string_view Section(std::string_view kind, SchemaDatabase which) {
  const std::string_view sql = SchemaSql();
  const std::string start =
      "-- " + std::string(kind) + ": " + std::string(SectionName(which)) + "\n";
  size_t begin = sql.find(start);
  if (begin == std::string_view::npos) return {};
  begin += start.size();
  size_t end = std::min(sql.find("\n-- database: ", begin), sql.find("\n-- aids: ", begin));
  if (end != std::string_view::npos) ++end;
  return sql.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

// The table by which a file is known to be a database of that kind.
struct KnownBy {
  SchemaDatabase which;
  std::string_view table;
};
constexpr KnownBy kKnownBy[] = {{SchemaDatabase::kSite, "db"},
                                {SchemaDatabase::kKeyword, "keyword"}};

}  // namespace

std::string_view SchemaTables(SchemaDatabase which) { return Section("database", which); }

std::string_view SchemaAids(SchemaDatabase which) { return Section("aids", which); }

std::string SchemaSection(SchemaDatabase which) {
  return std::string(SchemaTables(which)) + std::string(SchemaAids(which));
}

std::string SchemaUpgradeSql(const std::function<bool(std::string_view table)>& has_table) {
  std::string sql;
  for (const KnownBy& k : kKnownBy) {
    if (has_table(k.table)) sql += SchemaAids(k.which);
  }
  return sql;
}

void CreateDatabaseFile(const std::string& path, SchemaDatabase which) {
  ado::CreateDatabaseFile(path, SchemaSection(which));
}

}  // namespace brisvane
