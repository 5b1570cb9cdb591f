#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "frame/page.h"
#include "platform/ado.h"
#include "platform/platform_objects.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_database.h"
#include "values/date_time.h"
#include "values/object_factory.h"
#include "values/script_error.h"

namespace brisvane::ado {
namespace {

using testing::Connect;
using testing::ExecSql;
using testing::QueryValue;

class RecordsetTest : public ::testing::Test {
 protected:
  void SetUp() override { conn_ = Connect(site_); }

  // Inserts a record the way the pages do: an empty updatable set, AddNew,
  // field stores, Update. Gives the new id.
  int32_t AddRecord(const char* title, const Variant& content = Variant("c")) {
    Recordset rs;
    rs.Open("select * from db where id is null", conn_, kOpenKeyset, kLockOptimistic);
    EXPECT_TRUE(rs.Eof() && rs.Bof());
    rs.AddNew();
    rs.SetValue("title", title);
    rs.SetValue("content", content);
    rs.SetValue("url", std::string("www.example.com/") + title);
    rs.Update();
    const int32_t id = rs.Value("id").AsLong();
    rs.Close();
    return id;
  }

  // True when another connection gets the write lock without waiting.
  bool WriteLockFree() {
    auto other = Connect(site_);
    other->Execute("PRAGMA busy_timeout=0");
    try {
      other->BeginImmediate();
      other->Rollback();
      return true;
    } catch (const ScriptError&) {
      return false;
    }
  }

  testing::TempDir dir_;
  std::string site_ = testing::MakeDatabase(dir_.path(), "site.db", SchemaDatabase::kSite);
  std::shared_ptr<Connection> conn_;
};

TEST_F(RecordsetTest, AddNewUpdateGivesNewIdsAndTheTableDefaults) {
  const int32_t a = AddRecord("a");
  const int32_t b = AddRecord("b");
  EXPECT_GT(a, 0);
  EXPECT_GT(b, a);
  auto rs = conn_->Execute("select * from db where id=" + std::to_string(b));
  EXPECT_EQ(CStr(rs->Value("title")), "b");
  EXPECT_EQ(rs->Value("click").type(), VarType::kLong);
  EXPECT_EQ(rs->Value("click").AsLong(), 0);
  EXPECT_TRUE(rs->Value("image").IsNull());
  ASSERT_EQ(rs->Value("time").type(), VarType::kDate);
  const DateValue today{static_cast<double>(static_cast<long>(Now().serial))};
  EXPECT_EQ(rs->Value("time").AsDate(), today);
  // An id is never given again, even after the newest row is deleted.
  conn_->Execute("delete from db where id=" + std::to_string(b));
  EXPECT_GT(AddRecord("c"), b);
}

TEST_F(RecordsetTest, TheRecordsetStandsOnTheRowItWrote) {
  Recordset rs;
  rs.Open("select * from db where id is null", conn_, kOpenKeyset, kLockOptimistic);
  rs.AddNew();
  EXPECT_FALSE(rs.Eof());
  EXPECT_TRUE(rs.Value("title").IsNull());  // not stored yet
  rs.SetValue("title", "t");
  EXPECT_EQ(CStr(rs.Value("title")), "t");
  rs.SetValue("click", "7");  // text of a whole number: stored as the number
  rs.Update();
  EXPECT_EQ(rs.Value("click").AsLong(), 7);
  EXPECT_EQ(rs.Value("id").type(), VarType::kLong);
}

TEST_F(RecordsetTest, NullAndTheZeroLengthTextStayApart) {
  const int32_t empty = AddRecord("e", Variant(""));
  const int32_t null = AddRecord("n", Variant::Null());
  const Variant e = QueryValue(site_, "select content from db where id=?", {empty});
  EXPECT_TRUE(e.IsString());
  EXPECT_EQ(e.AsString(), "");
  EXPECT_TRUE(QueryValue(site_, "select content from db where id=?", {null}).IsNull());
  EXPECT_EQ(CLng(QueryValue(site_, "select count(*) from db where content is null")), 1);
}

TEST_F(RecordsetTest, AWrongTypedValueIsRefusedAndTheTrapLogsIt) {
  RunTrapped("\\admin\\sort_ok.asp, add: ", [&] {
    Recordset rs;
    rs.Open("select * from sort where id is null", conn_, kOpenKeyset, kLockOptimistic);
    rs.AddNew();
    rs.SetValue("sort", "name");
    rs.SetValue("sort_id", "abc");
    rs.Update();
    ADD_FAILURE() << "the letter id was stored";
  });
  EXPECT_EQ(CLng(QueryValue(site_, "select count(*) from sort")), 0);
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("    \\admin\\sort_ok.asp, add: cannot store TEXT value in INTEGER "
                          "column sort.sort_id"),
            std::string::npos)
      << lines[0];
}

TEST_F(RecordsetTest, FoundRowsAreUpdatedByTheirIdAndReadOnlyOnesRefuse) {
  const int32_t id = AddRecord("old");
  AddRecord("other");
  Recordset rs;
  rs.Open("select * from db where id=" + std::to_string(id), conn_, kOpenKeyset, kLockOptimistic);
  rs.SetValue("title", "new");
  rs.Update();
  rs.Close();
  EXPECT_EQ(CStr(QueryValue(site_, "select group_concat(title) from db order by id")), "new,other");

  Recordset ro;
  ro.Open("select * from db", conn_, kOpenKeyset, kLockReadOnly);
  EXPECT_THROW(ro.SetValue("title", "x"), ScriptError);
  EXPECT_THROW(ro.AddNew(), ScriptError);
  auto executed = conn_->Execute("select * from db");
  EXPECT_THROW(executed->SetValue("title", "x"), ScriptError);
}

TEST_F(RecordsetTest, AnUpdatableQueryTakesBoundParameters) {
  ExecSql(site_, "insert into admin (username, password) values ('Admin', '')");
  Recordset rs;
  // A name holding a quote is only data here.
  const std::vector<Variant> odd{Variant("x' or '1'='1")};
  rs.Open("select * from admin where username=?", conn_, kOpenKeyset, kLockOptimistic, odd);
  EXPECT_TRUE(rs.Eof() && rs.Bof());
  rs.Close();
  const std::vector<Variant> name{Variant("admin")};
  rs.Open("select * from admin where username=?", conn_, kOpenKeyset, kLockOptimistic, name);
  ASSERT_FALSE(rs.Eof());
  rs.SetValue("username", "root");
  rs.SetValue("password", "0123456789abcdef");
  rs.Update();
  rs.Close();
  EXPECT_EQ(CStr(QueryValue(site_, "select username || password from admin")),
            "root0123456789abcdef");
}

TEST_F(RecordsetTest, UpdatingARowThatWasDeletedMeanwhileFails) {
  const int32_t id = AddRecord("x");
  Recordset rs;
  rs.Open("select * from db where id=" + std::to_string(id), conn_, kOpenKeyset, kLockOptimistic);
  conn_->Execute("delete from db where id=" + std::to_string(id));
  rs.SetValue("title", "y");
  EXPECT_THROW(rs.Update(), ScriptError);
  EXPECT_TRUE(WriteLockFree());
}

// A read-then-write through one recordset: another connection that writes
// between the read and the write waits for the write, instead of making
// SQLite refuse it as a write on a stale read ("database is locked").
TEST_F(RecordsetTest, AnEditIsStoredThoughAnotherConnectionWritesMeanwhile) {
  const int32_t id = AddRecord("before");
  Recordset rs;
  rs.Open("select * from db where id=" + std::to_string(id), conn_, kOpenKeyset, kLockOptimistic);
  EXPECT_EQ(CStr(rs.Value("title")), "before");
  std::atomic<bool> other_done = false;
  std::thread other([&] {
    ExecSql(site_, "insert into db (title, url) values ('other', 'www.o.com')");
    other_done = true;
  });
  // Gives the other writer time to commit, if it could.
  for (int i = 0; i < 20 && !other_done; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(other_done);
  rs.SetValue("title", "after");
  EXPECT_NO_THROW(rs.Update());
  other.join();
  rs.Close();
  EXPECT_EQ(CStr(QueryValue(site_, "select title from db where id=?", {id})), "after");
  EXPECT_EQ(CLng(QueryValue(site_, "select count(*) from db where title='other'")), 1);
}

// Every way a recordset opened for update can end lets go of the write
// lock, and what it wrote stays written.
TEST_F(RecordsetTest, TheWriteLockGoesWithTheUpdateOrTheRecordset) {
  const int32_t id = AddRecord("x");
  const std::string by_id = "select * from db where id=" + std::to_string(id);
  struct Case {
    const char* how;
    void (*end)(std::unique_ptr<Recordset>&, Connection&);
  } cases[] = {
      {"update", [](auto& rs, Connection&) { rs->Update(); }},
      {"failed update",
       [](auto& rs, Connection&) {
         rs->SetValue("click", "many");  // STRICT refuses text in a number
         EXPECT_THROW(rs->Update(), ScriptError);
       }},
      {"close", [](auto& rs, Connection&) { rs->Close(); }},
      {"dropped", [](auto& rs, Connection&) { rs.reset(); }},
      {"connection closed", [](auto&, Connection& c) { c.Close(); }},
      {"page's own transaction", [](auto&, Connection& c) { WriteTransaction(c).Commit(); }},
      {"end of the page", [](auto&, Connection&) { EndWritesHeldByThisThread(); }},
  };
  for (const Case& c : cases) {
    auto conn = Connect(site_);
    auto rs = std::make_unique<Recordset>();
    rs->Open(by_id, conn, kOpenKeyset, kLockOptimistic);
    rs->SetValue("title", c.how);
    EXPECT_FALSE(WriteLockFree()) << c.how;
    conn->Execute("update db set source=? where id=?", std::vector<Variant>{Variant(c.how), id});
    c.end(rs, *conn);
    EXPECT_TRUE(WriteLockFree()) << c.how;
    // What was written in the recordset's transaction is kept.
    EXPECT_EQ(CStr(QueryValue(site_, "select source from db where id=?", {id})), c.how);
  }
}

// The rows are read ahead under the lock; after the first Update the others
// are written one by one, with other writers in between.
TEST_F(RecordsetTest, AnUpdatableRecordsetOfSeveralRowsWritesEachAsItMoves) {
  for (const char* t : {"a", "b", "c"}) AddRecord(t);
  Recordset rs;
  rs.Open("select * from db order by id", conn_, kOpenKeyset, kLockOptimistic);
  for (int n = 0; !rs.Eof(); ++n) {
    rs.SetValue("source", "s" + std::to_string(n));
    rs.MoveNext();  // saves the changed row first
    ExecSql(site_, "insert into sort (sort) values (?)", {n});
  }
  rs.Close();
  EXPECT_EQ(CStr(QueryValue(site_, "select group_concat(source, ',') from db order by id")),
            "s0,s1,s2");
  EXPECT_EQ(CLng(QueryValue(site_, "select count(*) from sort")), 3);
}

TEST_F(RecordsetTest, InsideThePagesOwnTransactionItsCommitDecides) {
  const int32_t id = AddRecord("x");
  {
    WriteTransaction tx(*conn_);
    Recordset rs;
    rs.Open("select * from db where id=" + std::to_string(id), conn_, kOpenKeyset, kLockOptimistic);
    rs.SetValue("title", "rolled back");
    rs.Update();
    rs.Close();
    EXPECT_FALSE(WriteLockFree());
  }
  EXPECT_EQ(CStr(QueryValue(site_, "select title from db where id=?", {id})), "x");
}

TEST_F(RecordsetTest, MoveStepsForwardAndPastTheEndGivesEof) {
  for (int i = 1; i <= 5; ++i) ExecSql(site_, "insert into sort (sort) values (?)", {i});
  Recordset rs;
  rs.Open("select * from sort order by id", conn_, kOpenKeyset, kLockReadOnly);
  EXPECT_FALSE(rs.Eof() || rs.Bof());
  rs.Move(3);
  EXPECT_EQ(CStr(rs.Value("SORT")), "4");  // names ignore letter case
  rs.Move(0);
  EXPECT_EQ(CStr(rs.Value("sort")), "4");
  EXPECT_THROW(rs.Move(-1), ScriptError);
  rs.Move(10);
  EXPECT_TRUE(rs.Eof());
  EXPECT_FALSE(rs.Bof());
  EXPECT_THROW(rs.Value("sort"), ScriptError);
  EXPECT_THROW(rs.MoveNext(), ScriptError);
  EXPECT_THROW(rs.Value("nosuchfield"), ScriptError);
}

TEST_F(RecordsetTest, AFieldHeldApartReadsTheCurrentRow) {
  for (const char* s : {"a", "b", "c"}) ExecSql(site_, "insert into sort (sort) values (?)", {s});
  Recordset rs;
  rs.Open("select id,sort from sort order by id desc", conn_, kOpenKeyset, kLockReadOnly);
  const Variant sort = Variant(rs.FieldObject("sort"));
  std::string seen;
  while (!rs.Eof()) {
    seen += CStr(sort);  // the default value of a field is its value
    rs.MoveNext();
  }
  EXPECT_EQ(seen, "cba");
  rs.Close();
  EXPECT_THROW(CStr(sort), ScriptError);
}

TEST_F(RecordsetTest, NumbersComeAsLongOrDouble) {
  auto rs = conn_->Execute("select 7 as a, 2147483648 as b, 0.5 as c, count(*) as n from db");
  EXPECT_EQ(rs->Value("a").type(), VarType::kLong);
  EXPECT_EQ(rs->Value("b").type(), VarType::kDouble);
  EXPECT_EQ(rs->Value("b").AsDouble(), 2147483648.0);
  EXPECT_EQ(rs->Value("c").AsDouble(), 0.5);
  EXPECT_EQ(rs->Value("n").AsLong(), 0);
}

TEST_F(RecordsetTest, LoginTimeRoundTripsThroughTheDateLiteral) {
  ExecSql(site_, "insert into admin (username, password) values ('admin', '')");
  const DateValue when = DateFromCivil({2026, 12, 8, 9, 5, 3});
  // The statement of the login, with the general date text of the server.
  conn_->Execute("update admin set login_time=#" + DateText(when) + "# where id=1");
  auto rs = conn_->Execute("select * from admin where username='ADMIN'");
  ASSERT_EQ(rs->Value("login_time").type(), VarType::kDate);
  EXPECT_EQ(rs->Value("login_time").AsDate(), when);
  EXPECT_EQ(CStr(rs->Value("login_time")), "2026/12/8 9:05:03");
  // Stored as text that SQL compares in time order.
  EXPECT_EQ(CLng(QueryValue(site_, "select count(*) from admin where login_time > #2026/12/8#")),
            1);
  EXPECT_EQ(CLng(QueryValue(site_, "select count(*) from admin where login_time > ?",
                            {DateFromCivil({2026, 12, 8, 9, 5, 4})})),
            0);
  // A date stored through a field comes back the same.
  Recordset up;
  up.Open("select * from admin where id=1", conn_, kOpenKeyset, kLockOptimistic);
  up.SetValue("login_time", DateFromCivil({1999, 1, 2, 23, 59, 59}));
  up.Update();
  EXPECT_EQ(CStr(QueryValue(site_, "select login_time from admin")), "1999/1/2 23:59:59");
  up.SetValue("login_time", "no date");
  EXPECT_THROW(up.Update(), ScriptError);
}

TEST_F(RecordsetTest, LateBindingDoesWhatTheTypedCallsDo) {
  RegisterPlatformObjects();
  ObjectRef rs = CreateObjectByProgId("adodb.recordset");
  ASSERT_EQ(CreateObjectByProgId("ADODB.Recordset")->TypeName(), "Recordset");
  std::vector<Variant> open{Variant("select * from db where id is null"), Variant(conn_),
                            Variant(int32_t{1}), Variant(int32_t{3})};
  rs->Invoke("Open", open);
  EXPECT_TRUE(CBool(rs->GetProperty("EOF")) && CBool(rs->GetProperty("BOF")));
  rs->Invoke("AddNew", {});
  rs->LetProperty("title", Variant("late"));
  std::vector<Variant> name{Variant("url")};
  ObjectAs<Field>(rs->Invoke("Fields", name))->LetProperty("Value", Variant("u"));
  rs->Invoke("Update", {});
  std::vector<Variant> id{Variant("ID")};
  const Variant field = rs->Invoke("", id);
  EXPECT_GT(CLng(field), 0);
  EXPECT_EQ(CStr(ObjectAs<Field>(field)->GetProperty("Name")), "id");
  rs->Invoke("Close", {});
  EXPECT_EQ(CLng(rs->GetProperty("State")), 0);
  EXPECT_THROW(rs->Invoke("Close", {}), ScriptError);
  EXPECT_EQ(CStr(QueryValue(site_, "select title || url from db")), "lateu");
}

}  // namespace
}  // namespace brisvane::ado
