// Deleting records from the list and purging them in bulk.
#include "frame/answers.h"
#include "tests/catalogue/records/records_fixture.h"

namespace brisvane::testing {
namespace {

constexpr int kDelete = 17;  // db_ok.asp
constexpr int kPurge = 29;   // db_manage_ok.asp

using RecordDeleteTest = RecordPagesTest;

TEST_F(RecordDeleteTest, DeletesReturnToTheStoredListAddress) {
  AddRecords(4);
  host_.session->Set("url", Variant("db_search.asp?action=title&keyword=t&page=2"));
  Query("action", "del");
  Query("id", "1");
  ASSERT_EQ(RunPage(kDelete, 3), 0);
  EXPECT_EQ(Body(),
            "<Script>window.alert('删除成功！');"
            "location.replace('db_search.asp?action=title&keyword=t&page=2');</Script>");

  NextRequest();
  Query("action", "alldel");
  Query("id", "2");
  Query("id", "4");
  ASSERT_EQ(RunPage(kDelete, 3), 0);
  EXPECT_EQ(Body(),
            "<script>window.alert('批量删除成功！');"
            "location.replace('db_search.asp?action=title&keyword=t&page=2');</script>");
  EXPECT_EQ(Rows(site_db_, "db"), 1);
  EXPECT_EQ(Rows(site_db_, "db where id=3"), 1);
}

TEST_F(RecordDeleteTest, TheBulkDeleteRefusesABadIdAndAnEmptySelection) {
  AddRecords(3);
  Query("action", "alldel");
  Query("id", "1");
  Query("id", "2;");
  EXPECT_EQ(RunPage(kDelete, 3), kEndResponseSignal);
  EXPECT_EQ(Body(), kIllegalIdText);
  EXPECT_EQ(Rows(site_db_, "db"), 2);

  NextRequest();
  Query("action", "alldel");
  EXPECT_EQ(RunPage(kDelete, 3), 0);
  EXPECT_EQ(Body(), kNothingSelectedAlert);
}

TEST_F(RecordDeleteTest, ThePurgeOfUntitledRecordsAnswersAlsoWhenThereIsNone) {
  AddRecords(2);
  Query("action", "del");
  ASSERT_EQ(RunPage(kPurge, 3), 0);
  EXPECT_EQ(Body(), "<Script>window.alert('数据删除成功！');history.go(-1);</Script>");
  EXPECT_EQ(Rows(site_db_, "db"), 2);

  AddRecord(Variant::Null(), "www.v.com/x");
  NextRequest();
  Query("action", "del");
  ASSERT_EQ(RunPage(kPurge, 3), 0);
  EXPECT_EQ(Rows(site_db_, "db"), 2);
  EXPECT_EQ(Rows(site_db_, "db where title is null"), 0);
}

TEST_F(RecordDeleteTest, ThePurgeBySourceDeletesTheSameRecordsWithOrWithoutThePrefix) {
  for (const char* typed : {"http://www.a.com", "www.a.com"}) {
    SCOPED_TRACE(typed);
    ExecSql(site_db_, "delete from db");
    AddRecord("1", "www.v.com/1", "www.a.com/list");
    AddRecord("2", "www.v.com/2", "www.a.com");
    AddRecord("3", "www.v.com/3", "www.b.com/www.a.com");
    NextRequest();
    Query("action", "del_url");
    Query("url", typed);
    ASSERT_EQ(RunPage(kPurge, 3), 0);
    EXPECT_EQ(Body(),
              "<Script>window.alert('来自www.a.com的数据删除成功！');history.go(-1);</Script>");
    EXPECT_EQ(Rows(site_db_, "db"), 1);
    EXPECT_EQ(Rows(site_db_, "db where title='3'"), 1);
  }
}

TEST_F(RecordDeleteTest, ThePurgeAddressCannotChangeTheStatementOrTheAnswerScript) {
  AddRecord("1", "www.v.com/1", "www.a.com");
  Query("action", "del_url");
  Query("url", "x' or '1'='1</script>");
  ASSERT_EQ(RunPage(kPurge, 3), 0);
  EXPECT_EQ(Rows(site_db_, "db"), 1);
  EXPECT_EQ(Body().find("</script>"), std::string::npos);
  EXPECT_NE(Body().find("来自x\\' or \\'1\\'=\\'1"), std::string::npos) << Body();
}

TEST_F(RecordDeleteTest, ThePurgeBySourceTakesTheAddressLiterallyAndRefusesNone) {
  AddRecord("1", "www.v.com/1", "www.a.com/x");
  AddRecord("2", "www.v.com/2", "www.a_com/x");
  for (const char* typed : {"", "http://", "%", "www.a_com"}) {
    SCOPED_TRACE(typed);
    NextRequest();
    Query("action", "del_url");
    Query("url", typed);
    RunPage(kPurge, 3);
  }
  // Nothing went for the empty addresses or "%"; "www.a_com" took only its own record.
  EXPECT_EQ(Rows(site_db_, "db"), 1);
  EXPECT_EQ(Rows(site_db_, "db where title='1'"), 1);
  NextRequest();
  Query("action", "del_url");
  Query("url", "http://");
  EXPECT_EQ(RunPage(kPurge, 3), kEndResponseSignal);
  EXPECT_EQ(Body(), "<Script>window.alert('请输入来源网站网址！');history.go(-1);</Script>");
}

TEST_F(RecordDeleteTest, AnActionOtherThanTheTwoDoesNothing) {
  AddRecord(Variant::Null(), "www.v.com/1");
  for (const int page : {kDelete, kPurge}) {
    for (const char* action : {"", "Del", "DEL_URL", "delete"}) {
      SCOPED_TRACE(action);
      NextRequest();
      if (*action) Query("action", action);
      Query("id", "1");
      EXPECT_EQ(RunPage(page, 3), 0);
      EXPECT_EQ(Body(), "");
    }
  }
  EXPECT_EQ(Rows(site_db_, "db"), 1);
}

}  // namespace
}  // namespace brisvane::testing
