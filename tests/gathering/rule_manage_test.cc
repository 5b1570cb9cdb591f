// The rule lists and the delete pages.
#include <string>

#include "frame/answers.h"
#include "tests/gathering/rule_fixture.h"

namespace brisvane::testing {
namespace {

constexpr const char* kWindow =
    "','left=0,top=0,height=400,width=650,toolbar=no,menubar=no,scrollbars=yes,resizable=no,"
    "location=no,status=no',0)\">测试</span></td>\r\n";

std::string ListRow(const std::string& id, const std::string& web) {
  return "            <tr>\r\n"
         "              <td bgcolor=\"#FFFFFF\">" +
         web +
         "</td>\r\n"
         "              <td bgcolor=\"#FFFFFF\" align=\"center\"><span style=\"cursor:hand;\" "
         "onClick=\"window.open ('gather_list_web_verify.asp?id=" +
         id + "','gather_list_web_verify" + kWindow +
         "              <td bgcolor=\"#FFFFFF\" align=\"center\"><a href=\"gather_list_db.asp?id=" +
         id +
         "\">采集</a></td>\r\n"
         "              <td bgcolor=\"#FFFFFF\" align=\"center\"><a "
         "href=\"gather_list_web_edit.asp?id=" +
         id +
         "\">修改</a></td>\r\n"
         "              <td bgcolor=\"#FFFFFF\" align=\"center\"><a "
         "href=\"javascript:web_delete(" +
         id +
         ")\">删除</a></td>\r\n"
         "            </tr>\r\n            ";
}

TEST_F(RulePageTest, TheListRuleListShowsEveryRuleNewestFirst) {
  ExecSql(db_, "insert into gather_list_web (web) values ('First'), ('<b>&Second</b>'), ('First')");
  ASSERT_EQ(RunPage(35), 0);
  EXPECT_EQ(Body(), ListRow("3", "First") + ListRow("2", "&lt;b&gt;&amp;Second&lt;/b&gt;") +
                        ListRow("1", "First"));
  EXPECT_EQ(page_->Prop("rs").AsObject(), nullptr);
  EXPECT_EQ(page_->Prop("conn").AsObject(), nullptr);
}

TEST_F(RulePageTest, TheIdRuleListShowsTheLastRangeAndLinksToTheIdPages) {
  ExecSql(db_, "insert into gather_id_web (web, range) values ('Ids', '5 - 9'), ('New', '')");
  ASSERT_EQ(RunPage(38), 0);
  const std::string body = Body();
  const std::string first =
      "            <tr>\r\n"
      "              <td bgcolor=\"#FFFFFF\">New</td>\r\n"
      "              <td bgcolor=\"#FFFFFF\" align=\"center\"></td>\r\n"
      "              <td bgcolor=\"#FFFFFF\" align=\"center\"><span style=\"cursor:hand;\" "
      "onClick=\"window.open ('gather_id_web_verify.asp?id=2','gather_id_web_verify" +
      std::string(kWindow) +
      "              <td bgcolor=\"#FFFFFF\" align=\"center\"><a "
      "href=\"gather_id_db.asp?id=2\">采集</a></td>\r\n"
      "              <td bgcolor=\"#FFFFFF\" align=\"center\"><a "
      "href=\"gather_id_web_edit.asp?id=2\">修改</a></td>\r\n";
  EXPECT_EQ(body.substr(0, first.size()), first);
  EXPECT_NE(body.find("<td bgcolor=\"#FFFFFF\" align=\"center\">5 - 9</td>"), std::string::npos);
}

TEST_F(RulePageTest, AnEmptyRuleTableGivesNoRowAndClosesAll) {
  for (int page : {35, 38}) {
    SCOPED_TRACE(page);
    NextRequest();
    ASSERT_EQ(RunPage(page), 0);
    EXPECT_EQ(Body(), "");
    EXPECT_EQ(page_->Prop("rs").AsObject(), nullptr);
    EXPECT_EQ(page_->Prop("conn").AsObject(), nullptr);
  }
}

TEST_F(RulePageTest, DeleteRemovesTheRuleOnlyForActionDel) {
  ExecSql(db_, "insert into gather_list_web (web) values ('a'), ('b')");
  const struct {
    const char* action;
    const char* id;
    int32_t signal;
    std::string body;
    int64_t left;
  } cases[] = {
      {"DEL", "1", 0, "", 2},
      {"delete", "1", 0, "", 2},
      {nullptr, "1", 0, "", 2},
      {"del", "abc", kEndResponseSignal, std::string(kIllegalIdText), 2},
      {"del", "", kEndResponseSignal, std::string(kIllegalIdText), 2},
      {"del", nullptr, kEndResponseSignal, std::string(kIllegalIdText), 2},
      {"del", "1", 0,
       "<Script>window.alert('删除成功！');location.replace('gather_list_web_manage.asp');</"
       "Script>",
       1},
      // No such rule: answered all the same.
      {"del", "7", 0,
       "<Script>window.alert('删除成功！');location.replace('gather_list_web_manage.asp');</"
       "Script>",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.action ? c.action : "-") + " " + (c.id ? c.id : "-"));
    NextRequest();
    if (c.action) Query({{"action", c.action}});
    if (c.id) Query({{"id", c.id}});
    EXPECT_EQ(RunPage(34), c.signal);
    EXPECT_EQ(Body(), c.body);
    EXPECT_EQ(Count("gather_list_web"), c.left);
  }
  EXPECT_EQ(CStr(Stored("gather_list_web", 2, "web")), "b");
}

TEST_F(RulePageTest, TheIdDeletePageDeletesFromItsOwnTable) {
  ExecSql(db_, "insert into gather_id_web (web) values ('a')");
  ExecSql(db_, "insert into gather_list_web (web) values ('a')");
  Query({{"action", "del"}, {"id", "1"}});
  ASSERT_EQ(RunPage(42), 0);
  EXPECT_EQ(
      Body(),
      "<Script>window.alert('删除成功！');location.replace('gather_id_web_manage.asp');</Script>");
  EXPECT_EQ(Count("gather_id_web"), 0);
  EXPECT_EQ(Count("gather_list_web"), 1);
}

}  // namespace
}  // namespace brisvane::testing
