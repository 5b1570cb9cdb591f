// The whole login road through HTTP, on a site laid out by init-site from
// the repository's site files: the verification image, the login form,
// the frameset and desktop, the logout and the guard afterwards.
#include "frame/answers.h"
#include "tests/host/laid_out_site.h"

namespace brisvane::testing {
namespace {

constexpr char kPassword[] = "Road2Login";

class LoginRoadTest : public LaidOutSiteFixture {
 protected:
  void SetUp() override { LayOutSite(kPassword); }
};

TEST_F(LoginRoadTest, LogInSeeTheDesktopLogOutAndBeRefused) {
  LoopbackClient browser = Client();
  const std::string code = NewCode(browser);
  ASSERT_EQ(code.size(), 4u);
  EXPECT_NE(Text(SendLogIn(browser, kPassword, code))
                .find("<Script>location.replace('main.asp');</Script>"),
            std::string::npos);
  HttpAnswer main = browser.Get("/admin/main.asp");
  EXPECT_EQ(main.status, 200);
  EXPECT_EQ(Text(main).find(kNotLoggedInAlert), std::string::npos);
  HttpAnswer desktop = browser.Get("/admin/desktop.asp");
  EXPECT_EQ(desktop.status, 200);
  EXPECT_NE(Text(desktop).find("admin"), std::string::npos);
  EXPECT_EQ(Text(desktop).find(kNotLoggedInAlert), std::string::npos);

  EXPECT_NE(Text(browser.Get("/admin/login_out.asp")).find("location.replace('index.asp')"),
            std::string::npos);
  EXPECT_NE(Text(browser.Get("/admin/desktop.asp")).find(kNotLoggedInAlert), std::string::npos);

  // The next login shows where the last one came from.
  EXPECT_NE(Text(SendLogIn(browser, kPassword, code)).find("main.asp"), std::string::npos);
  EXPECT_NE(Text(browser.Get("/admin/desktop.asp")).find("127.0.0.1"), std::string::npos);
}

TEST_F(LoginRoadTest, ASessionIdKnownBeforeTheLoginGainsNothing) {
  LoopbackClient browser = Client();
  const std::string code = NewCode(browser);
  ASSERT_EQ(code.size(), 4u);
  LoopbackClient planted = Client();
  planted.set_cookie(browser.cookie());  // someone who knew the id before
  ASSERT_NE(Text(SendLogIn(browser, kPassword, code)).find("main.asp"), std::string::npos);
  EXPECT_NE(browser.cookie(), planted.cookie());
  EXPECT_EQ(Text(browser.Get("/admin/desktop.asp")).find(kNotLoggedInAlert), std::string::npos);
  EXPECT_NE(Text(planted.Get("/admin/desktop.asp")).find(kNotLoggedInAlert), std::string::npos);
}

TEST_F(LoginRoadTest, WrongPasswordAndWrongCodeGetTheirAlerts) {
  LoopbackClient browser = Client();
  const std::string code = NewCode(browser);
  ASSERT_EQ(code.size(), 4u);
  EXPECT_NE(
      Text(SendLogIn(browser, "wrong", code))
          .find("<Script>window.alert('管理密码错误！');javascript:history.back(1);</Script>"),
      std::string::npos);
  std::string other = code;
  other[0] = static_cast<char>('0' + (other[0] - '0' + 1) % 10);
  EXPECT_NE(Text(SendLogIn(browser, kPassword, other))
                .find("<Script>window.alert('验证码错误！" + other + "');history.go(-1);</Script>"),
            std::string::npos);
  EXPECT_NE(Text(browser.Get("/admin/desktop.asp")).find(kNotLoggedInAlert), std::string::npos);
  // The image's code still serves the next attempt.
  EXPECT_NE(Text(SendLogIn(browser, kPassword, code)).find("main.asp"), std::string::npos);
}

}  // namespace
}  // namespace brisvane::testing
