// A rule's whole road through HTTP, on a site laid out by init-site from
// the repository's site files: an administrator logs in, adds an ID rule,
// the save answer's frame has the include rewritten, the list shows the
// rule, and a host page that includes the file gets the rule's values for
// the id it is asked with, exactly as they were typed.
#include "tests/host/laid_out_site.h"

namespace brisvane::testing {
namespace {

constexpr char kPassword[] = "RuleRoad7";

class RuleRoadTest : public LaidOutSiteFixture {
 protected:
  void SetUp() override {
    RegisterProbe();
    LayOutSite(kPassword);
    // Stands in for the ID test page: lists the values it is handed.
    WriteSiteFile(site_, "admin/probe_rule.asp",
                  "<%@ Class=\"Test.Probe\" %>\r\n<!--#include file=\"gather_id_web_list.asp\"-->"
                  "\r\n<% Page.InitFunction1 Web, Url, Gather_Url, Charset, Error_Html, "
                  "Title_Start, Title_End, Content_Start, Content_End %>");
  }

  // The probe's output, without the line ends of the script blocks before it.
  std::string Probe(LoopbackClient& browser, const std::string& query) {
    const std::string text = Text(browser.Get("/admin/probe_rule.asp" + query));
    return text.substr(std::min(text.find_first_not_of("\r\n"), text.size()));
  }
};

TEST_F(RuleRoadTest, ASavedRuleReachesTheHostPagesThroughTheInclude) {
  LoopbackClient browser = Client();
  LogIn(browser);
  const std::string marker = "<div class=\"t\">%>\r\n<% x %>";
  const HttpAnswer saved = browser.Post("/admin/gather_id_web_add_ok.asp",
                                        FormBody({{"web", "测试站 \"1\""},
                                                  {"url", "http://b.example/"},
                                                  {"gather_url", "http://b.example/html/[id].html"},
                                                  {"charset", "gb2312"},
                                                  {"error_html", "找不到"},
                                                  {"title_start", marker},
                                                  {"title_end", "</div>"},
                                                  {"content_start", ""},
                                                  {"content_end", ""}}));
  const std::string answer = Text(saved);
  ASSERT_NE(
      answer.find("src=\"gather_id_web_update.asp\"></iframe><Script>window.alert('添加成功！')"),
      std::string::npos)
      << answer;

  // What the browser does with the frame.
  EXPECT_EQ(browser.Get("/admin/gather_id_web_update.asp").status, 200);
  EXPECT_NE(Text(browser.Get("/admin/gather_id_web_manage.asp")).find("测试站 &quot;1&quot;"),
            std::string::npos);

  for (const char* query : {"?id=1", "?ID=1"}) {
    SCOPED_TRACE(query);
    const std::string probe = Probe(browser, query);
    EXPECT_EQ(
        probe,
        "[args|测试站 \"1\"|http://b.example/|http://b.example/html/[id].html|gb2312|找不到|" +
            marker + "|</div>||]");
  }
  // An id without a rule sets no value.
  EXPECT_EQ(Probe(browser, "?id=2"), "[args|||||||||]");
}

}  // namespace
}  // namespace brisvane::testing
