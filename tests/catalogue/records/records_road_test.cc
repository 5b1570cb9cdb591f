// The keyword and record pages through HTTP, on a site laid out by
// init-site from the repository's site files: the host pages parse, guard,
// and carry a record from the add form through the list, the search, the
// edit form and the delete back to the list; the keyword list deletes the
// ticked keywords.
#include "frame/answers.h"
#include "platform/code_page.h"
#include "tests/host/laid_out_site.h"
#include "tests/support/test_database.h"

namespace brisvane::testing {
namespace {

constexpr char kPassword[] = "Road2Records";

class RecordsRoadTest : public LaidOutSiteFixture {
 protected:
  void SetUp() override { LayOutSite(kPassword); }

  // The page's text; `query` is the query string, or the form for a post.
  static std::string Get(LoopbackClient& browser, const std::string& page,
                         const std::string& query = "", bool post = false) {
    const std::string target = "/admin/" + page;
    const HttpAnswer a = post ? browser.Post(target, query)
                              : browser.Get(query.empty() ? target : target + "?" + query);
    EXPECT_EQ(a.status, 200) << page;
    return codepage::Decode(a.body, 936);
  }
  static bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
};

TEST_F(RecordsRoadTest, EveryPageGuardsAVisitorWhoIsNotLoggedIn) {
  LoopbackClient browser = Client();
  for (const char* page : {"keyword_manage.asp", "keyword_ok.asp", "db_search.asp", "db_list.asp",
                           "db_ok.asp", "db_add.asp", "db_add_ok.asp", "db_edit.asp",
                           "db_edit_ok.asp", "db_manage.asp", "db_manage_ok.asp"}) {
    EXPECT_TRUE(Holds(Get(browser, page), std::string(kNotLoggedInAlert))) << page;
  }
}

TEST_F(RecordsRoadTest, ARecordFromTheAddFormThroughListSearchEditAndDelete) {
  LoopbackClient browser = Client();
  LogIn(browser);
  EXPECT_TRUE(Holds(Get(browser, "db_add.asp"), "action=\"db_add_ok.asp\""));
  const std::string form =
      "title=%D6%D0%CE%C4+Video&content=&url=http%3A%2F%2Fwww.v.com%2F1"
      "&source=Src&source_url=src.com";
  EXPECT_TRUE(Holds(Get(browser, "db_add_ok.asp", form, true),
                    "<Script>window.alert('添加成功！');location.replace('db_add.asp');"));
  EXPECT_TRUE(Holds(Get(browser, "db_add_ok.asp", form, true), "已经存在“www.v.com/1”这条记录！"));

  const std::string list = Get(browser, "db_list.asp");
  EXPECT_TRUE(Holds(list, "<a href='db_edit.asp?id=1'>中文Video</a>")) << list;
  EXPECT_TRUE(Holds(list, "共1条记录 页次：1/1页"));

  const std::string found = Get(browser, "db_search.asp", "action=title&keyword=%D6%D0");
  EXPECT_TRUE(Holds(found, "value=\"中\"")) << found;
  EXPECT_TRUE(Holds(found, "<a href='db_edit.asp?id=1'>中文Video</a>"));

  EXPECT_TRUE(Holds(Get(browser, "db_edit.asp", "id=1"),
                    "id=\"title\" size=\"50\" maxlength=\"50\" value=\"中文Video\""));
  EXPECT_TRUE(
      Holds(Get(browser, "db_edit_ok.asp",
                "id=1&title=New&content=d&url=www.v.com%2F1&source=S&source_url=s.com", true),
            "<Script>window.alert('修改成功！');history.go(-1);</Script>"));

  // The delete returns to the search shown last, its keyword encoded.
  EXPECT_TRUE(Holds(Get(browser, "db_ok.asp", "action=del&id=1"),
                    "location.replace('db_search.asp?action=title&keyword=%D6%D0&page=1');"));
  EXPECT_FALSE(Holds(Get(browser, "db_list.asp"), "db_edit.asp?id=1"));
}

TEST_F(RecordsRoadTest, TheKeywordListDeletesTheTickedKeywordsAndReturns) {
  const std::string keywords = site_ + "/data/keyword.db";
  for (const char* k : {"电影", "电视", "音乐"}) {
    ExecSql(keywords, "insert into keyword (keyword, hot) values (?, 1)", {Variant(k)});
  }
  LoopbackClient browser = Client();
  LogIn(browser);
  const std::string list = Get(browser, "keyword_manage.asp", "keyword=%B5%E7");  // 电
  EXPECT_TRUE(Holds(list, "<b>电影</b>")) << list;
  EXPECT_TRUE(Holds(list, "<b>电视</b>"));
  EXPECT_FALSE(Holds(list, "<b>音乐</b>"));
  EXPECT_TRUE(Holds(Get(browser, "keyword_ok.asp", "action=alldel&id=1&id=2"),
                    "location.replace('keyword_manage.asp?keyword=%B5%E7&page=1');"));
  EXPECT_EQ(CLng(QueryValue(keywords, "select count(*) from keyword")), 1);
}

}  // namespace
}  // namespace brisvane::testing
