// A gathering run's whole road through HTTP, on a site laid out by
// init-site from the repository's site files: an administrator logs in,
// saves a list rule for a fixture site on 127.0.0.1, tests it, starts a run
// and follows its chaining scripts as the browser would, to the completion
// alert and the stored records.
#include "frame/encoding.h"
#include "platform/code_page.h"
#include "tests/gathering/run_list_fixture.h"
#include "tests/host/laid_out_site.h"

namespace brisvane::testing {
namespace {

constexpr char kPassword[] = "GatherRoad3";

class GatheringRoadTest : public LaidOutSiteFixture {
 protected:
  void SetUp() override { LayOutSite(kPassword); }

  // The address a chaining or completion script replaces the page with.
  static std::string ReplacedBy(const std::string& text) {
    const std::string mark = "location.replace('";
    const size_t at = text.rfind(mark);
    if (at == std::string::npos) return "";
    const size_t from = at + mark.size();
    return text.substr(from, text.find('\'', from) - from);
  }

  FixtureWebServer web_;
};

TEST_F(GatheringRoadTest, SaveTestAndRunAListRuleThroughTheHost) {
  web_.Handle("/list", [](const httplib::Request& req, httplib::Response& res) {
    const std::string p = req.get_param_value("p");
    const std::string n = p == "10" ? "1" : "2";
    // The site searches for the keyword in its own encoding. (The items are
    // built outside a conditional expression: GCC 12 at -O3 loses track of
    // which temporaries of a branch were made and warns.)
    std::string html = "No results";
    if (req.get_param_value("q") == codepage::Encode("电影", 936)) {
      const std::vector<Item> items = {{"img.example/" + n + ".jpg",
                                        "http://v.example/" + n + ".html", "电影 " + n,
                                        "简介 " + n}};
      html = ResultPage(items);
    }
    res.set_content(codepage::Encode(html, 936), "text/html");
  });
  LoopbackClient browser = Client();
  LogIn(browser);
  const HttpAnswer saved =
      browser.Post("/admin/gather_list_web_add_ok.asp",
                   FormBody({{"web", "样本站"},
                             {"url", "http://www.sample.example/"},
                             {"gather_url", web_.Url("/list?q=[keyword]&p=[page]")},
                             {"next_page", "10"},
                             {"charset", "gb2312"},
                             {"error_html", "No results"},
                             {"cyc_border", "<div class=item>"},
                             {"cyc_border_sn", "1"},
                             {"image_start", "<img src=\"http://"},
                             {"image_end", "\">"},
                             {"url_start", "<a href='"},
                             {"url_end", "'>"},
                             {"url_filtration", ""},
                             {"v_url", ""},
                             {"title_start", "<span class=t>"},
                             {"title_end", "</span>"},
                             {"title_filtration", ""},
                             {"content_start", "<p>"},
                             {"content_end", "</p>"},
                             {"content_filtration", ""}}));
  ASSERT_NE(Text(saved).find("添加成功"), std::string::npos) << Text(saved);
  ASSERT_EQ(browser.Get("/admin/gather_list_web_update.asp").status, 200);

  const std::string start = Text(browser.Get("/admin/gather_list_db.asp?id=1"));
  EXPECT_NE(start.find("列表采集：样本站"), std::string::npos) << start;
  EXPECT_NE(start.find("name=\"ID\" value=\"1\""), std::string::npos);

  const std::string keyword = UrlEncode("电影", 936);
  const std::string test = Text(browser.Get(
      "/admin/gather_list_web_verify.asp?id=1&keyword=" + keyword + "&Page_Start=1&Page_End=1"));
  EXPECT_NE(test.find("电影 1<br>简介 1<br>http://v.example/1.html<br><br>"), std::string::npos)
      << test;

  std::string run = Text(browser.Get("/admin/gather_list_db_ok.asp?ID=1&keyword=" + keyword +
                                     "&Page_Start=1&Page_End=2"));
  ASSERT_NE(run.find("Next_Page"), std::string::npos) << run;
  run = Text(browser.Get("/admin/" + ReplacedBy(run)));
  EXPECT_NE(run.find("采集完成！"), std::string::npos) << run;
  EXPECT_EQ(ReplacedBy(run), "gather_list_db.asp?ID=1");

  const std::string db = site_ + "/data/site.db";
  EXPECT_EQ(CLng(QueryValue(db, "select count(*) from db")), 2);
  EXPECT_EQ(CStr(QueryValue(db, "select title || '|' || source from db where url=?",
                            {Variant("v.example/2.html")})),
            "电影 2|样本站");
  // Both result pages were asked for with the keyword as typed.
  ASSERT_EQ(web_.Requests().size(), 3u);
  EXPECT_EQ(web_.Requests()[2], "/list?q=%B5%E7%D3%B0&p=20");
}

}  // namespace
}  // namespace brisvane::testing
