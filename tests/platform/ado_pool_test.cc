// The connection pool: a handle a page gives back goes to the next page
// clean (no transaction, no statement, no changed setting) or not at all,
// and a deleted or replaced file is never served from the pool.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ado.h"
#include "platform/ado_internal.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_database.h"
#include "values/script_error.h"

namespace brisvane::ado {
namespace {

namespace fs = std::filesystem;
using internal::IdleHandlesForTesting;
using testing::Connect;
using testing::QueryValue;

int32_t CountOf(Connection& conn, const std::string& table) {
  auto rs = conn.Execute("select count(*) as n from " + table);
  return CLng(rs->Value("n"));
}

class PoolTest : public ::testing::Test {
 protected:
  // A connection that takes the write lock: it would wait, then fail, if
  // a pooled handle still held a transaction.
  void ExpectFreeToWrite() {
    auto other = Connect(site_);
    EXPECT_NO_THROW(other->BeginImmediate());
    other->Rollback();
  }

  testing::TempDir dir_;
  std::string site_ = testing::MakeDatabase(dir_.path(), "data/site.db", SchemaDatabase::kSite);
};

TEST_F(PoolTest, AHandleComesBackCleanAfterAnUnfinishedTransactionOrRecordset) {
  struct Case {
    const char* name;
    bool close_connection;  // else dropped, as a page that never closes it
  } cases[] = {{"closed", true}, {"dropped", false}};
  for (const Case& c : cases) {
    {
      auto conn = Connect(site_);
      conn->BeginImmediate();
      conn->Execute("insert into sort (sort) values ('uncommitted')");
      auto rs = conn->Execute("select * from sort");
      ASSERT_FALSE(rs->Eof());
      if (c.close_connection) {
        conn->Close();
        EXPECT_THROW(rs->Eof(), ScriptError) << c.name;
      }
    }
    EXPECT_GE(IdleHandlesForTesting(site_), 1u) << c.name;
    auto reused = Connect(site_);
    EXPECT_EQ(CountOf(*reused, "sort"), 0) << c.name;
    ExpectFreeToWrite();
    reused->Close();
  }
}

TEST_F(PoolTest, ConnectionsInUseAreNeverShared) {
  auto a = Connect(site_);
  auto b = Connect(site_);
  a->BeginImmediate();
  a->Execute("insert into sort (sort) values ('mine')");
  EXPECT_EQ(CountOf(*b, "sort"), 0);  // another handle: a's row is not committed
  a->Commit();
  a->Close();
  b->Close();
  EXPECT_EQ(IdleHandlesForTesting(site_), 2u);
}

TEST_F(PoolTest, AHandleWhoseSettingsAStatementMayHaveChangedIsDropped) {
  const char* statements[] = {"PRAGMA foreign_keys=ON", "create temp table t (x)", "select 1"};
  for (const char* sql : statements) {
    auto conn = Connect(site_);
    const size_t idle = IdleHandlesForTesting(site_);
    conn->Execute(sql);
    conn->Close();
    const bool kept = IdleHandlesForTesting(site_) > idle;
    EXPECT_EQ(kept, std::string(sql) == "select 1") << sql;
  }
}

TEST_F(PoolTest, ADeletedOrReplacedFileIsNoticed) {
  Connect(site_)->Close();
  ASSERT_GE(IdleHandlesForTesting(site_), 1u);
  // Replaced: another database renamed over the name.
  const std::string other = dir_.path() + "/data/other.db";
  CreateDatabaseFile(other, "create table t (x text); insert into t values ('new');");
  fs::rename(other, site_);
  EXPECT_EQ(CStr(QueryValue(site_, "select x from t")), "new");

  // Deleted: the open fails as it did before anything was pooled.
  Connect(site_)->Close();
  ASSERT_GE(IdleHandlesForTesting(site_), 1u);
  fs::remove(site_);
  try {
    Connect(site_);
    ADD_FAILURE() << "opened a deleted file";
  } catch (const ScriptError& e) {
    EXPECT_NE(e.description().find("Could not find file"), std::string::npos) << e.description();
  }
  EXPECT_FALSE(fs::exists(site_));
}

}  // namespace
}  // namespace brisvane::ado
