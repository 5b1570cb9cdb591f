// The host's bounds on a page, through HTTP on a laid-out site: a page
// ends at the host's maximum script time-out whatever it sets itself, and
// failed logins are counted per address and name.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/laid_out_site.h"
#include "tests/support/fixture_web_server.h"

namespace brisvane::testing {
namespace {

constexpr char kPassword[] = "Limits9";

class PageLimitsTest : public LaidOutSiteFixture {
 protected:
  void SetUp() override {
    host::HostOptions options;
    options.max_script_timeout_seconds = 1;
    LayOutSite(kPassword, "admin", options);
  }
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::ifstream in(tmp_.path() + "/AspToDllLog.Log");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(PageLimitsTest, ATestPageOverAWideRangeEndsAtTheHostsMaximumWithWhatItWrote) {
  FixtureWebServer remote;
  remote.Handle("/slow", [](const httplib::Request& req, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));  // a slow remote site
    res.set_content("<h1>Video " + req.get_param_value("id") + "</h1>", "text/html");
  });
  WriteSiteFile(site_, "admin/gather_id_web_list.asp",
                "<%\r\nSelect Case Request(\"id\")\r\nCase \"9\" \r\nWeb=\"Slow\" \r\n"
                "Gather_Url=\"" +
                    remote.Url("/slow?id=[id]") +
                    "\" \r\nCharset=\"utf-8\" \r\nError_Html=\"gone\" \r\n"
                    "Title_Start=\"<h1>\" \r\nTitle_End=\"</h1>\" \r\nEnd Select\r\n%>\r\n");
  LoopbackClient browser = Client();
  LogIn(browser);
  const HttpAnswer answer =
      browser.Get("/admin/gather_id_web_verify.asp?id=9&Action=ok&ID_Start=1&ID_End=100000000");
  ASSERT_EQ(answer.status, 200);
  const std::string body = Text(answer);
  EXPECT_NE(body.find("video 1<br>video 1<br>"), std::string::npos) << body;
  EXPECT_EQ(body.find("测试采集"), std::string::npos);  // nothing after the ended block
  const size_t fetched = remote.Requests().size();
  EXPECT_GE(fetched, 1u);
  EXPECT_LT(fetched, 100u);
  EXPECT_NE(body.find("video " + std::to_string(fetched) + "<br>"), std::string::npos);
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\\admin\\gather_id_web_verify.asp, InitFunction1: "
                          "Script timed out after 1 seconds"),
            std::string::npos)
      << lines[0];
  // The session is free again: the next page of the administrator runs.
  EXPECT_EQ(browser.Get("/admin/desktop.asp").status, 200);
}

TEST_F(PageLimitsTest, TheEleventhFailedLoginFromAnAddressIsRefusedEvenWithTheRightPassword) {
  LoopbackClient browser = Client();
  const std::string code = NewCode(browser);
  ASSERT_EQ(code.size(), 4u);
  for (int i = 0; i < 10; ++i) {
    ASSERT_NE(Text(SendLogIn(browser, "wrong" + std::to_string(i), code)).find("管理密码错误"),
              std::string::npos);
  }
  const std::string refused = Text(SendLogIn(browser, kPassword, code));
  EXPECT_NE(refused.find("<Script>window.alert('登录失败次数过多，请稍后再试！');history.go(-1);"
                         "</Script>"),
            std::string::npos)
      << refused;
  EXPECT_EQ(refused.find("main.asp"), std::string::npos);
}

}  // namespace
}  // namespace brisvane::testing
