#include "tests/support/test_database.h"

#include <filesystem>
#include <vector>

namespace brisvane::testing {

std::string MakeDatabase(const std::string& folder, const std::string& relative,
                         SchemaDatabase which) {
  const std::filesystem::path path = std::filesystem::path(folder) / relative;
  std::filesystem::create_directories(path.parent_path());
  CreateDatabaseFile(path.string(), which);
  return path.string();
}

std::shared_ptr<ado::Connection> Connect(const std::string& path) {
  auto conn = std::make_shared<ado::Connection>();
  conn->Open("DBQ=" + path + ";");
  return conn;
}

void ExecSql(const std::string& path, const std::string& sql,
             std::initializer_list<Variant> params) {
  const std::vector<Variant> args(params);
  Connect(path)->Execute(sql, args);
}

Variant QueryValue(const std::string& path, const std::string& sql,
                   std::initializer_list<Variant> params) {
  const std::vector<Variant> args(params);
  auto rs = Connect(path)->Execute(sql, args);
  if (rs->Eof()) return Variant();
  return rs->Value(rs->FieldName(0));
}

}  // namespace brisvane::testing
