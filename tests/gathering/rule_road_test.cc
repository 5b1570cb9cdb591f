// A rule's whole road through HTTP, on a site laid out by init-site from
// the repository's site files: an administrator logs in, adds an ID rule,
// the save answer's frame has the include rewritten, the list shows the
// rule, and a host page that includes the file gets the rule's values for
// the id it is asked with, exactly as they were typed.
#include <filesystem>
#include <fstream>

#include "component/component.h"
#include "host/site_setup.h"
#include "platform/code_page.h"
#include "runtime/encoding.h"
#include "tests/host/host_fixture.h"

namespace brisvane::testing {
namespace {

constexpr char kPassword[] = "RuleRoad7";

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The four digits a verification image shows, matched against the glyph
// rows of body.Fix; "" when a position matches no glyph.
std::string ReadCode(const std::string& bitmap, const std::string& glyphs) {
  if (bitmap.size() < 1200 || glyphs.size() < 3200) return {};
  const size_t pixels = bitmap.size() - 1200;
  std::string code;
  for (size_t pos = 0; pos < 4; ++pos) {
    int found = -1;
    for (int d = 0; d <= 9 && found < 0; ++d) {
      bool rows_match = true;
      for (size_t row = 0; row < 10 && rows_match; ++row) {
        rows_match = bitmap.compare(pixels + 120 * row + 30 * pos, 30, glyphs,
                                    (9 - d) * 320 + 32 * row, 30) == 0;
      }
      if (rows_match) found = d;
    }
    if (found < 0) return {};
    code += static_cast<char>('0' + found);
  }
  return code;
}

class RuleRoadTest : public HostFixture {
 protected:
  void SetUp() override {
    InstallComponent();
    RegisterProbe();
    site_ = tmp_.path() + "/site";
    WriteSiteFile(tmp_.path(), "pw.txt", std::string(kPassword) + "\n", 65001);
    host::SiteSetupOptions o;
    o.source = std::string(BRISVANE_SOURCE_DIR) + "/site";
    o.target = site_;
    o.admin_password_file = tmp_.path() + "/pw.txt";
    const host::SiteSetupResult r = host::InitSite(o);
    ASSERT_TRUE(r.ok) << r.error;
    // Stands in for the ID test page: lists the values it is handed.
    WriteSiteFile(site_, "admin/probe_rule.asp",
                  "<%@ Class=\"Test.Probe\" %>\r\n<!--#include file=\"gather_id_web_list.asp\"-->"
                  "\r\n<% Page.InitFunction1 Web, Url, Gather_Url, Charset, Error_Html, "
                  "Title_Start, Title_End, Content_Start, Content_End %>");
    Start();
  }

  static std::string Text(const HttpAnswer& a) { return codepage::Decode(a.body, 936); }
  // The probe's output, without the line ends of the script blocks before it.
  std::string Probe(LoopbackClient& browser, const std::string& query) {
    const std::string text = Text(browser.Get("/admin/probe_rule.asp" + query));
    return text.substr(std::min(text.find_first_not_of("\r\n"), text.size()));
  }
  static std::string Form(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
      body += (body.empty() ? "" : "&") + name + "=" + UrlEncode(value, 936);
    }
    return body;
  }

  void LogIn(LoopbackClient& browser) {
    const HttpAnswer image = browser.Get("/admin/inc/code.asp");
    const std::string code = ReadCode(image.body, ReadBytes(site_ + "/admin/inc/body.Fix"));
    ASSERT_EQ(code.size(), 4u);
    const HttpAnswer login =
        browser.Post("/admin/login.asp",
                     "username=admin&password=" + std::string(kPassword) + "&verifyid=" + code);
    ASSERT_NE(Text(login).find("main.asp"), std::string::npos) << Text(login);
  }
};

TEST_F(RuleRoadTest, ASavedRuleReachesTheHostPagesThroughTheInclude) {
  LoopbackClient browser = Client();
  LogIn(browser);
  const std::string marker = "<div class=\"t\">%>\r\n<% x %>";
  const HttpAnswer saved = browser.Post("/admin/gather_id_web_add_ok.asp",
                                        Form({{"web", "测试站 \"1\""},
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
