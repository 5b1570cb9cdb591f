#include "runtime/schema.h"

#include "platform/ado.h"

namespace brisvane {
namespace {

constexpr std::string_view kMarker = "-- database: ";

std::string_view SectionName(SchemaDatabase which) {
  return which == SchemaDatabase::kSite ? "site" : "keyword";
}

}  // namespace

std::string_view SchemaSection(SchemaDatabase which) {
  const std::string_view sql = SchemaSql();
  const std::string start = std::string(kMarker) + std::string(SectionName(which)) + "\n";
  size_t begin = sql.find(start);
  if (begin == std::string_view::npos) return {};
  begin += start.size();
  const size_t end = sql.find(kMarker, begin);
  return sql.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

void CreateDatabaseFile(const std::string& path, SchemaDatabase which) {
  ado::CreateDatabaseFile(path, SchemaSection(which));
}

}  // namespace brisvane
