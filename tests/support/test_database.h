// Databases for tests: real SQLite files made from the schema, in a
// temporary folder, and connections to them through the ado layer.
#ifndef BRISVANE_TESTS_SUPPORT_TEST_DATABASE_H_
#define BRISVANE_TESTS_SUPPORT_TEST_DATABASE_H_

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/ado.h"
#include "platform/schema.h"
#include "values/variant.h"

namespace brisvane::testing {

// Creates the database file `relative` (e.g. "data/site.db") under
// `folder`, making missing folders; returns its full path.
std::string MakeDatabase(const std::string& folder, const std::string& relative,
                         SchemaDatabase which);

// An open connection to an existing database file.
std::shared_ptr<ado::Connection> Connect(const std::string& path);

// Runs one statement with bound parameters on a fresh connection.
void ExecSql(const std::string& path, const std::string& sql,
             std::initializer_list<Variant> params = {});

// The first column of the first row of a query ("Empty" when no row).
Variant QueryValue(const std::string& path, const std::string& sql,
                   std::initializer_list<Variant> params = {});

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_SUPPORT_TEST_DATABASE_H_
