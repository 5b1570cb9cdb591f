#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/ado.h"
#include "platform/platform_objects.h"
#include "tests/support/fake_host.h"
#include "tests/support/proc_locks.h"
#include "tests/support/test_database.h"
#include "values/object_factory.h"
#include "values/script_error.h"

namespace brisvane::ado {
namespace {

namespace fs = std::filesystem;
using testing::Connect;
using testing::QueryValue;

std::string ConnStr(const std::string& path) {
  return "DBQ=" + path + ";DefaultDir=;DRIVER={Microsoft Access Driver (*.mdb)};";
}

// The error a failed Open raises, both through the typed call and by name.
std::string OpenError(const std::string& connstr, bool late_bound) {
  auto conn = std::make_shared<Connection>();
  try {
    if (late_bound) {
      std::vector<Variant> args{Variant(connstr)};
      conn->Invoke("Open", args);
    } else {
      conn->Open(connstr);
    }
  } catch (const ScriptError& e) {
    EXPECT_FALSE(conn->IsOpen());
    return e.description();
  }
  return "opened";
}

class ConnectionTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  std::string site_ = testing::MakeDatabase(dir_.path(), "data/site.db", SchemaDatabase::kSite);
};

TEST_F(ConnectionTest, OpenRefusesWhatIsNoDatabaseAndCreatesNothing) {
  const std::string text_file = dir_.path() + "/notes.txt";
  std::ofstream(text_file) << "this is no database, though it is long enough to hold a header";
  const std::string empty_file = dir_.path() + "/empty.db";
  std::ofstream{empty_file};
  const std::string missing = dir_.path() + "/data/missing.db";
  struct Case {
    std::string connstr;
    std::string expected;
  } cases[] = {
      {ConnStr(missing), "Could not find file '" + missing + "'."},
      {ConnStr(dir_.path() + "/data"), "is a folder, not a database file."},
      {ConnStr(dir_.path() + "/data/"), "is a folder, not a database file."},
      {ConnStr(text_file), "is not a database file."},
      {ConnStr(empty_file), "is not a database file."},
      {ConnStr(site_ + std::string(1, '\0') + ".txt"), "is not a database file."},
      {"DBQ=;DefaultDir=;", "No database file is named in the connection string."},
      {"DRIVER={Microsoft Access Driver (*.mdb)};", "No database file is named"},
  };
  for (const Case& c : cases) {
    for (bool late : {false, true}) {
      EXPECT_NE(OpenError(c.connstr, late).find(c.expected), std::string::npos)
          << c.connstr << " late=" << late << ": " << OpenError(c.connstr, late);
    }
  }
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(fs::file_size(empty_file), 0u);
  // SQLite's own first read refused the text file: it is as it was, and
  // nothing was made beside it.
  EXPECT_EQ(fs::file_size(text_file), 62u);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"data", "empty.db", "notes.txt"}));
}

// Only SQLite opens a database file in this process: a descriptor opened
// and closed beside it would drop the POSIX locks of every open connection.
TEST_F(ConnectionTest, OpeningAndRefusingKeepTheLocksOfTheOpenConnections) {
  auto held = Connect(site_);
  ASSERT_FALSE(CStr(held->Execute("select count(*) as n from sort")->Value("n")).empty());
  const std::vector<std::string> db_locks = testing::LocksOf(site_);
  const std::vector<std::string> shm_locks = testing::LocksOf(site_ + "-shm");
  ASSERT_FALSE(db_locks.empty());
  ASSERT_FALSE(shm_locks.empty());

  auto other = Connect(site_);
  other->Execute("insert into sort (sort) values ('x')");
  other->Close();
  // Its companions are refused before SQLite could open them as a
  // database beside the connection that locks them.
  for (const char* companion : {"-wal", "-shm", "-journal", "-SHM", "-wal."}) {
    EXPECT_NE(OpenError(ConnStr(site_ + companion), false).find("is not a database file."),
              std::string::npos)
        << companion;
  }
  EXPECT_EQ(testing::LocksOf(site_), db_locks);
  EXPECT_EQ(testing::LocksOf(site_ + "-shm"), shm_locks);
  EXPECT_EQ(CLng(held->Execute("select count(*) as n from sort")->Value("n")), 1);
}

TEST_F(ConnectionTest, OpensTheDbqFileByNameOrTypedInWalMode) {
  for (bool late : {false, true}) {
    EXPECT_EQ(OpenError(ConnStr(site_), late), "opened");
  }
  auto conn = Connect(site_);
  EXPECT_EQ(CStr(conn->Execute("PRAGMA journal_mode")->Value("journal_mode")), "wal");
  RegisterPlatformObjects();
  auto obj = CreateObjectByProgId("adodb.connection");
  ASSERT_TRUE(std::dynamic_pointer_cast<Connection>(obj));
  EXPECT_EQ(CLng(obj->GetProperty("State")), 0);
}

TEST(ConnectionStringTest, FindsTheDbqEntry) {
  const std::pair<const char*, const char*> cases[] = {
      {"DBQ=/site/data/a.mdb;DefaultDir=;DRIVER={Microsoft Access Driver (*.mdb)};",
       "/site/data/a.mdb"},
      {"driver={x;y};  dbq = /p/q.db ;", "/p/q.db"},
      {"DBQ={/odd;name.db}", "/odd;name.db"},
      {"DefaultDir=/x;", ""},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(DatabasePathOf(in), out) << in;
}

TEST_F(ConnectionTest, ExecuteRunsOneStatementWithBoundParameters) {
  auto conn = Connect(site_);
  int32_t affected = -1;
  conn->Execute("insert into sort (sort) values (?), (?)", std::vector<Variant>{"a", "b'c"},
                &affected);
  EXPECT_EQ(affected, 2);
  // Late bound: the second argument receives the number of changed rows.
  std::vector<Variant> args{Variant("delete from sort where sort='A'"), Variant()};
  auto closed = ObjectAs<Recordset>(conn->Invoke("Execute", args));
  EXPECT_EQ(CLng(args[1]), 1);
  EXPECT_FALSE(closed->IsOpen());
  EXPECT_THROW(closed->Eof(), ScriptError);
  // A second statement after the first is refused, not run.
  EXPECT_THROW(conn->Execute("delete from sort; delete from admin"), ScriptError);
  EXPECT_EQ(CLng(QueryValue(site_, "select count(*) from sort")), 1);
  EXPECT_THROW(conn->Execute("select * from sort where id=?"), ScriptError);
  EXPECT_THROW(conn->Execute("select * from nosuchtable"), ScriptError);
  // No statement reaches another file, nor makes one.
  const std::string other = dir_.path() + "/other.db";
  EXPECT_THROW(conn->Execute("attach database '" + other + "' as other"), ScriptError);
  EXPECT_FALSE(fs::exists(other));
}

TEST_F(ConnectionTest, CloseClosesItsRecordsetsAndRefusesLaterUse) {
  auto conn = Connect(site_);
  conn->Execute("insert into sort (sort) values ('a')");
  auto rs = conn->Execute("select * from sort");
  auto field = rs->FieldObject("sort");
  conn->Close();
  EXPECT_THROW(rs->Eof(), ScriptError);
  EXPECT_THROW(field->Value(), ScriptError);
  EXPECT_THROW(conn->Execute("select 1"), ScriptError);
  EXPECT_THROW(conn->Close(), ScriptError);
}

TEST_F(ConnectionTest, WriteTransactionRollsBackUnlessCommitted) {
  auto conn = Connect(site_);
  {
    WriteTransaction tx(*conn);
    conn->Execute("insert into sort (sort) values ('gone')");
  }
  {
    WriteTransaction tx(*conn);
    conn->Execute("insert into sort (sort) values ('kept')");
    tx.Commit();
  }
  EXPECT_EQ(CStr(QueryValue(site_, "select group_concat(sort) from sort")), "kept");
}

TEST_F(ConnectionTest, AWriteUnderAnOpenReadIsSeenByOtherConnections) {
  auto conn = Connect(site_);
  conn->Execute("insert into sort (sort) values ('a'), ('b')");
  auto reading = conn->Execute("select * from sort");
  ASSERT_FALSE(reading->Eof());
  conn->Execute("insert into sort (sort) values ('c')");
  EXPECT_EQ(CLng(QueryValue(site_, "select count(*) from sort")), 3);
  reading->MoveNext();
  EXPECT_EQ(CStr(reading->Value("sort")), "b");
}

}  // namespace
}  // namespace brisvane::ado
