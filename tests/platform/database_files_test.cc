// Nothing but SQLite opens a database file: the name rule, and every
// platform opener of site files refusing a database however it is named,
// with SQLite's locks on it left as they were.
#include "platform/database_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/ado.h"
#include "platform/byte_stream.h"
#include "platform/file_system.h"
#include "tests/support/fake_host.h"
#include "tests/support/proc_locks.h"
#include "tests/support/test_database.h"
#include "values/script_error.h"

namespace brisvane::dbfiles {
namespace {
namespace fs = std::filesystem;

TEST(DatabaseNameTest, DatabaseNamesAndCompanionsInEverySpelling) {
  const std::pair<const char*, bool> names[] = {
      {"data/site.db", true},
      {"/s/data/keyword.db", true},
      {"data/SITE.DB", true},
      {"data/site.db.", true},
      {"data/site.db ", true},
      {"data/site.db-wal", true},
      {"data/site.db-shm", true},
      {"data/site.db-journal", true},
      {"x.sqlite3", true},
      {"x.SQLite", true},
      {"x.db3", true},
      {"x.mdb", true},
      {"data\\site.db", true},
      {"data/plain-WAL", true},
      {"data/site.db/x.gif", false},
      {"data/site.dbx", false},
      {"admin/index.asp", false},
      {"image/a.gif", false},
      {"data/AspToDllLog.Log", false},
      {"list/list_1.html", false},
      {"db", false},
  };
  for (const auto& [name, refused] : names) EXPECT_EQ(IsDatabaseName(name), refused) << name;
  EXPECT_TRUE(IsCompanionName("site.db-SHM"));
  EXPECT_FALSE(IsCompanionName("site.db"));
}

class DatabaseFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Another name, so that only its inode tells it is a database.
    other_name_ = testing::MakeDatabase(dir_.path(), "data/rules.txt", SchemaDatabase::kSite);
    fs::create_symlink(site_, dir_.path() + "/link.txt");
    fs::create_hard_link(other_name_, dir_.path() + "/hard.txt");
    std::ofstream(dir_.path() + "/plain.txt") << "text";
  }

  testing::TempDir dir_;
  std::string site_ = testing::MakeDatabase(dir_.path(), "data/site.db", SchemaDatabase::kSite);
  std::string other_name_;
};

TEST_F(DatabaseFileTest, ANameALinkOrAnInodeThatSqliteHasOpen) {
  EXPECT_TRUE(IsDatabaseFile(site_));
  EXPECT_TRUE(IsDatabaseFile(dir_.path() + "/link.txt"));
  EXPECT_FALSE(IsDatabaseFile(other_name_));  // not open: its locks are not at stake
  EXPECT_FALSE(IsDatabaseFile(dir_.path() + "/plain.txt"));
  {
    auto conn = testing::Connect(other_name_);
    EXPECT_TRUE(IsDatabaseFile(other_name_));
    EXPECT_TRUE(IsDatabaseFile(dir_.path() + "/hard.txt"));
    auto second = testing::Connect(other_name_);
    second->Close();
    EXPECT_TRUE(IsDatabaseFile(other_name_));  // the first is still open
  }
  // Closed by the pages, the connections wait in the pool for the next
  // page: SQLite still has the file open.
  EXPECT_TRUE(IsDatabaseFile(dir_.path() + "/hard.txt"));
  ado::CloseIdleConnections();
  EXPECT_FALSE(IsDatabaseFile(dir_.path() + "/hard.txt"));
}

TEST_F(DatabaseFileTest, EveryOpenerRefusesItAndItsLocksStay) {
  auto site_conn = testing::Connect(site_);
  auto other_conn = testing::Connect(other_name_);
  site_conn->Execute("insert into sort (sort) values ('kept')");
  const std::vector<std::string> paths = {site_,
                                          site_ + "-shm",
                                          site_ + "-wal",
                                          dir_.path() + "/data/SITE.DB",
                                          dir_.path() + "/link.txt",
                                          other_name_,
                                          dir_.path() + "/hard.txt"};
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> openers = {
      {"read", [](auto& p) { fso::FileSystemObject().OpenTextFile(p, fso::kForReading); }},
      {"append",
       [](auto& p) { fso::FileSystemObject().OpenTextFile(p, fso::kForAppending, true); }},
      {"write", [](auto& p) { fso::FileSystemObject().OpenTextFile(p, fso::kForWriting, true); }},
      {"create", [](auto& p) { fso::FileSystemObject().CreateTextFile(p, true); }},
      {"whole", [](auto& p) { fso::WriteFileWhole(p, "x"); }},
      {"stream",
       [](auto& p) {
         ByteStream stream;
         stream.Open();
         stream.LoadFromFile(p);
       }},
  };
  const std::vector<std::string> site_locks = testing::LocksOf(site_);
  const std::vector<std::string> shm_locks = testing::LocksOf(site_ + "-shm");
  const std::vector<std::string> other_locks = testing::LocksOf(other_name_);
  ASSERT_FALSE(site_locks.empty());
  ASSERT_FALSE(other_locks.empty());
  struct stat before {};
  ASSERT_EQ(stat(site_.c_str(), &before), 0);
  for (const std::string& path : paths) {
    for (const auto& [how, open] : openers) {
      EXPECT_THROW(open(path), ScriptError) << how << " " << path;
    }
  }
  EXPECT_EQ(testing::LocksOf(site_), site_locks);
  EXPECT_EQ(testing::LocksOf(site_ + "-shm"), shm_locks);
  EXPECT_EQ(testing::LocksOf(other_name_), other_locks);
  struct stat after {};
  ASSERT_EQ(stat(site_.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // not replaced by a written file
  EXPECT_FALSE(fs::exists(dir_.path() + "/data/SITE.DB"));
  EXPECT_EQ(CStr(site_conn->Execute("select sort from sort")->Value("sort")), "kept");
}

}  // namespace
}  // namespace brisvane::dbfiles
