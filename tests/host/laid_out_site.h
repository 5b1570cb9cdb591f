// A real host serving the repository's site as init-site lays it out, with
// a known administrator password, and the steps of a browser logging in:
// read the verification image, post the login form.
#ifndef BRISVANE_TESTS_HOST_LAID_OUT_SITE_H_
#define BRISVANE_TESTS_HOST_LAID_OUT_SITE_H_

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "component/component.h"
#include "frame/encoding.h"
#include "host/site_setup.h"
#include "platform/code_page.h"
#include "tests/host/host_fixture.h"
#include "tests/support/files.h"
#include "tests/support/verification_code.h"
#include "values/object.h"

namespace brisvane::testing {

// A form body as a GB2312 page's browser posts it.
inline std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    body += (body.empty() ? "" : "&") + name + "=" + UrlEncode(value, 936);
  }
  return body;
}

class LaidOutSiteFixture : public HostFixture {
 protected:
  // Lays the site out in site_ with `password` as the first password of
  // `admin_user`, then starts the host. Call from SetUp in place of
  // HostFixture::SetUp, which would leave files in site_: init-site lays
  // out only a new or empty folder.
  void LayOutSite(const std::string& password, const std::string& admin_user = "admin",
                  host::HostOptions options = {}) {
    InstallComponent();
    password_ = password;
    site_ = tmp_.path() + "/site";
    WriteSiteFile(tmp_.path(), "pw.txt", password + "\n", 65001);
    host::SiteSetupOptions o;
    o.source = std::string(BRISVANE_SOURCE_DIR) + "/site";
    o.target = site_;
    o.admin_user = admin_user;
    o.admin_password_file = tmp_.path() + "/pw.txt";
    const host::SiteSetupResult r = host::InitSite(o);
    ASSERT_TRUE(r.ok) << r.error;
    Start(options);
  }

  // Requests an image in the browser's session and reads its code.
  std::string NewCode(LoopbackClient& browser) {
    const HttpAnswer image = browser.Get("/admin/inc/code.asp");
    EXPECT_EQ(image.status, 200);
    EXPECT_TRUE(NamesEqual(image.Header("Content-Type"), "image/BMP"))
        << image.Header("Content-Type");
    return ReadCode(image.body, ReadFileBytes(site_ + "/admin/inc/body.Fix"));
  }

  // Posts the login form as the administrator.
  static HttpAnswer SendLogIn(LoopbackClient& browser, const std::string& password,
                              const std::string& code) {
    return browser.Post("/admin/login.asp",
                        "username=admin&password=" + password + "&verifyid=" + code);
  }

  // Logs the browser in with a fresh image's code and the site's password.
  void LogIn(LoopbackClient& browser) {
    const std::string code = NewCode(browser);
    ASSERT_EQ(code.size(), 4u);
    const HttpAnswer login = SendLogIn(browser, password_, code);
    EXPECT_EQ(login.status, 200);
    ASSERT_NE(Text(login).find("main.asp"), std::string::npos) << Text(login);
  }

  // An answer's body as text of the site's code page.
  static std::string Text(const HttpAnswer& a) { return codepage::Decode(a.body, 936); }

  std::string password_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_HOST_LAID_OUT_SITE_H_
