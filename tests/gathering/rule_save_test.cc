// The rule insert and update pages: what each field is stored as, the
// answers, and the refusals.
#include "gathering/rule_save.h"

#include <string>

#include "frame/answers.h"
#include "gathering/rule_kinds.h"
#include "tests/gathering/rule_fixture.h"

namespace brisvane::testing {
namespace {

constexpr const char* kListFrame =
    "<iframe name=\"gather_list_web_update\" frameborder=\"0\" width=\"100%\" height=\"25\" "
    "scrolling=\"no\" src=\"gather_list_web_update.asp\"></iframe>";
constexpr const char* kIdFrame =
    "<iframe name=\"gather_id_web_update\" frameborder=\"0\" width=\"100%\" height=\"25\" "
    "scrolling=\"no\" src=\"gather_id_web_update.asp\"></iframe>";

// A list rule as the form posts it: quotes in an as-typed field, in a
// marker and in an optional field; one optional field empty, one of spaces.
Fields ListRuleForm() {
  return {{"web", "Site \"A\""},
          {"url", "http://a.example/"},
          {"gather_url", "http://a.example/s?k=[keyword]&p=[page]"},
          {"next_page", "1"},
          {"charset", "gb2312"},
          {"error_html", "no data"},
          {"cyc_border", "<li class=\"item\">"},
          {"cyc_border_sn", "1"},
          {"image_start", ""},
          {"image_end", "   "},
          {"url_start", "<a href=\""},
          {"url_end", "\">"},
          {"url_filtration", ""},
          {"v_url", "http://a.example/\"v\""},
          {"title_start", "<b>"},
          {"title_end", "</b>"},
          {"title_filtration", "<br>,&nbsp;"},
          {"content_start", ""},
          {"content_end", ""},
          {"content_filtration", ""}};
}

Fields IdRuleForm() {
  return {{"web", "Ids"},
          {"url", "http://b.example/"},
          {"gather_url", "http://b.example/html/[id].html"},
          {"charset", "utf-8"},
          {"error_html", "<h1>404</h1>"},
          {"title_start", "<title>"},
          {"title_end", "</title>"},
          {"content_start", "<p id=\"d\">"},
          {"content_end", ""}};
}

TEST_F(RulePageTest, InsertStoresEachFieldInItsFormAndAnswersWithFrameAndAlert) {
  Post(ListRuleForm());
  ASSERT_EQ(RunPage(31), 0);
  EXPECT_EQ(Body(), std::string(kListFrame) +
                        "<Script>window.alert('添加成功！');location.replace("
                        "'gather_list_web_manage.asp');</Script>");
  ASSERT_EQ(Count("gather_list_web"), 1);
  const struct {
    const char* column;
    Variant stored;
  } expected[] = {
      {"web", "Site \"A\""},  // as typed
      {"gather_url", "http://a.example/s?k=[keyword]&p=[page]"},
      {"cyc_border", "<li class=\"\"item\"\">"},  // doubled
      {"url_start", "<a href=\"\""},
      {"url_end", "\"\">"},
      {"image_start", Variant::Null()},  // empty optional
      {"image_end", "   "},              // spaces are kept
      {"url_filtration", Variant::Null()},
      {"v_url", "http://a.example/\"\"v\"\""},
      {"title_filtration", "<br>,&nbsp;"},
      {"content_start", Variant::Null()},
      {"content_filtration", Variant::Null()},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.column);
    const Variant got = Stored("gather_list_web", 1, e.column);
    ASSERT_EQ(got.IsNull(), e.stored.IsNull());
    if (!got.IsNull()) {
      EXPECT_EQ(CStr(got), CStr(e.stored));
    }
  }
  EXPECT_EQ(CStr(page_->Prop("V_Url")), "http://a.example/\"\"v\"\"");
  EXPECT_EQ(page_->Prop("conn").AsObject(), nullptr);
  EXPECT_FALSE(host_.response->ended);
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(RulePageTest, InsertOfAnIdRuleLeavesItsRangeUnset) {
  Post(IdRuleForm());
  ASSERT_EQ(RunPage(47), 0);
  EXPECT_EQ(Body(), std::string(kIdFrame) +
                        "<Script>window.alert('添加成功！');location.replace("
                        "'gather_id_web_manage.asp');</Script>");
  EXPECT_EQ(CStr(Stored("gather_id_web", 1, "content_start")), "<p id=\"\"d\"\">");
  EXPECT_TRUE(Stored("gather_id_web", 1, "content_end").IsNull());
  EXPECT_EQ(CStr(Stored("gather_id_web", 1, "range")), "");
  // Two rules alike are both kept.
  NextRequest();
  Post(IdRuleForm());
  ASSERT_EQ(RunPage(47), 0);
  EXPECT_EQ(Count("gather_id_web"), 2);
}

TEST_F(RulePageTest, UpdateRewritesTheRuleAndKeepsItsRange) {
  Post(IdRuleForm());
  ASSERT_EQ(RunPage(47), 0);
  ExecSql(db_, "update gather_id_web set range='1 - 9' where id=1");
  NextRequest();
  Fields changed = IdRuleForm();
  changed[0].second = "Ids 2";
  changed[7].second = "";  // content_start emptied
  changed.push_back({"id", "1"});
  Post(changed);
  ASSERT_EQ(RunPage(50), 0);
  EXPECT_EQ(Body(),
            std::string(kIdFrame) + "<Script>window.alert('修改成功！');history.go(-1);</Script>");
  EXPECT_EQ(CStr(Stored("gather_id_web", 1, "web")), "Ids 2");
  EXPECT_TRUE(Stored("gather_id_web", 1, "content_start").IsNull());
  EXPECT_EQ(CStr(Stored("gather_id_web", 1, "range")), "1 - 9");
}

TEST_F(RulePageTest, UpdateRefusesABadIdAndAnswersAMissingRule) {
  Post(ListRuleForm());
  ASSERT_EQ(RunPage(31), 0);
  const char* const ids[] = {"abc", "", nullptr, "2"};
  for (const char* id : ids) {
    SCOPED_TRACE(id ? id : "(absent)");
    NextRequest();
    Fields form = ListRuleForm();
    form[0].second = "changed";
    if (id) form.push_back({"id", id});
    Post(form);
    EXPECT_EQ(RunPage(33), kEndResponseSignal);
    const bool missing = id && std::string(id) == "2";
    EXPECT_EQ(Body(), missing ? std::string(kRecordMissingAlert) : std::string(kIllegalIdText));
    EXPECT_EQ(page_->Prop("conn").AsObject(), nullptr);
  }
  EXPECT_EQ(CStr(Stored("gather_list_web", 1, "web")), "Site \"A\"");
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(RulePageTest, TextTheIncludeCodePageCannotHoldIsRefusedBeforeAnythingIsStored) {
  Fields form = ListRuleForm();
  form[14].second = "<b>\U0001F600";  // title_start
  Post(form);
  EXPECT_EQ(RunPage(31), kEndResponseSignal);
  EXPECT_EQ(Body(), gathering::rules::kUnwritableRuleAlert);
  EXPECT_EQ(Count("gather_list_web"), 0);
  // Chinese text is fine.
  NextRequest();
  form[14].second = "<b>标题";
  Post(form);
  EXPECT_EQ(RunPage(31), 0);
  EXPECT_EQ(CStr(Stored("gather_list_web", 1, "title_start")), "<b>标题");
}

TEST_F(RulePageTest, AFailedSaveIsLoggedAndAnswersNothing) {
  ExecSql(db_, "drop table gather_list_web");
  Post(ListRuleForm());
  EXPECT_EQ(RunPage(31), 0);
  EXPECT_EQ(Body(), "");
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\\admin\\gather_list_web_add_ok.asp, InitFunction3: "),
            std::string::npos);
}

}  // namespace
}  // namespace brisvane::testing
