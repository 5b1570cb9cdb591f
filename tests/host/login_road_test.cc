// The whole login road through HTTP, on a site laid out by init-site from
// the repository's site files: the verification image, the login form,
// the frameset and desktop, the logout and the guard afterwards.
#include <filesystem>
#include <fstream>

#include "component/component.h"
#include "host/site_setup.h"
#include "platform/code_page.h"
#include "runtime/answers.h"
#include "tests/host/host_fixture.h"

namespace brisvane::testing {
namespace {

constexpr char kPassword[] = "Road2Login";

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The four digits a verification image shows, found by matching its rows
// against the glyphs of body.Fix; "" when a position matches no glyph.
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

class LoginRoadTest : public HostFixture {
 protected:
  void SetUp() override {
    InstallComponent();
    site_ = tmp_.path() + "/site";
    WriteSiteFile(tmp_.path(), "pw.txt", std::string(kPassword) + "\n", 65001);
    host::SiteSetupOptions o;
    o.source = std::string(BRISVANE_SOURCE_DIR) + "/site";
    o.target = site_;
    o.admin_password_file = tmp_.path() + "/pw.txt";
    const host::SiteSetupResult r = host::InitSite(o);
    ASSERT_TRUE(r.ok) << r.error;
    Start();
  }

  // Requests an image in the browser's session and reads its code.
  std::string NewCode(LoopbackClient& browser) {
    HttpAnswer image = browser.Get("/admin/inc/code.asp");
    EXPECT_EQ(image.status, 200);
    EXPECT_TRUE(NamesEqual(image.Header("Content-Type"), "image/BMP"))
        << image.Header("Content-Type");
    return ReadCode(image.body, ReadBytes(site_ + "/admin/inc/body.Fix"));
  }

  std::string Text(const HttpAnswer& a) { return codepage::Decode(a.body, 936); }

  HttpAnswer LogIn(LoopbackClient& browser, const std::string& password, const std::string& code) {
    return browser.Post("/admin/login.asp",
                        "username=admin&password=" + password + "&verifyid=" + code);
  }
};

TEST_F(LoginRoadTest, LogInSeeTheDesktopLogOutAndBeRefused) {
  LoopbackClient browser = Client();
  const std::string code = NewCode(browser);
  ASSERT_EQ(code.size(), 4u);
  EXPECT_NE(
      Text(LogIn(browser, kPassword, code)).find("<Script>location.replace('main.asp');</Script>"),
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
  EXPECT_NE(Text(LogIn(browser, kPassword, code)).find("main.asp"), std::string::npos);
  EXPECT_NE(Text(browser.Get("/admin/desktop.asp")).find("127.0.0.1"), std::string::npos);
}

TEST_F(LoginRoadTest, ASessionIdKnownBeforeTheLoginGainsNothing) {
  LoopbackClient browser = Client();
  const std::string code = NewCode(browser);
  ASSERT_EQ(code.size(), 4u);
  LoopbackClient planted = Client();
  planted.set_cookie(browser.cookie());  // someone who knew the id before
  ASSERT_NE(Text(LogIn(browser, kPassword, code)).find("main.asp"), std::string::npos);
  EXPECT_NE(browser.cookie(), planted.cookie());
  EXPECT_EQ(Text(browser.Get("/admin/desktop.asp")).find(kNotLoggedInAlert), std::string::npos);
  EXPECT_NE(Text(planted.Get("/admin/desktop.asp")).find(kNotLoggedInAlert), std::string::npos);
}

TEST_F(LoginRoadTest, WrongPasswordAndWrongCodeGetTheirAlerts) {
  LoopbackClient browser = Client();
  const std::string code = NewCode(browser);
  ASSERT_EQ(code.size(), 4u);
  EXPECT_NE(
      Text(LogIn(browser, "wrong", code))
          .find("<Script>window.alert('管理密码错误！');javascript:history.back(1);</Script>"),
      std::string::npos);
  std::string other = code;
  other[0] = static_cast<char>('0' + (other[0] - '0' + 1) % 10);
  EXPECT_NE(Text(LogIn(browser, kPassword, other))
                .find("<Script>window.alert('验证码错误！" + other + "');history.go(-1);</Script>"),
            std::string::npos);
  EXPECT_NE(Text(browser.Get("/admin/desktop.asp")).find(kNotLoggedInAlert), std::string::npos);
  // The image's code still serves the next attempt.
  EXPECT_NE(Text(LogIn(browser, kPassword, code)).find("main.asp"), std::string::npos);
}

}  // namespace
}  // namespace brisvane::testing
