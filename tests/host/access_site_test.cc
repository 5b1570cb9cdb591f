// The access area's host pages served by the real host: the verification
// image read back from its pixels, the login with that code, the guarded
// frameset and desktop, the logout.
#include <gtest/gtest.h>

#include "tests/host/laid_out_site.h"
#include "tests/support/test_database.h"

namespace brisvane::testing {
namespace {

class AccessSiteTest : public LaidOutSiteFixture {
 protected:
  void SetUp() override { LayOutSite("secret", "Admin"); }
};

TEST_F(AccessSiteTest, ImageLoginFramesetDesktopLogout) {
  LoopbackClient client = Client();
  EXPECT_EQ(client.Get("/admin/main.asp").status, 200);
  EXPECT_NE(client.Get("/admin/main.asp").body.find("index.asp"), std::string::npos);

  const HttpAnswer image = client.Get("/admin/inc/code.asp");
  ASSERT_EQ(image.status, 200);
  EXPECT_EQ(image.body.size(), 54u + 1200u);
  EXPECT_NE(image.Header("Content-Type").find("image/BMP"), std::string::npos);
  const std::string code = ReadCode(image.body, ReadFileBytes(site_ + "/admin/inc/body.Fix"));
  ASSERT_EQ(code.size(), 4u);

  const HttpAnswer login =
      client.Post("/admin/login.asp", "username=admin&password=secret&verifyid=" + code);
  EXPECT_NE(login.body.find("<Script>location.replace('main.asp');</Script>"), std::string::npos)
      << codepage::Decode(login.body, 936);

  const std::string frameset = codepage::Decode(client.Get("/admin/main.asp").body, 936);
  EXPECT_NE(frameset.find("<frameset"), std::string::npos) << frameset;
  const std::string desktop = codepage::Decode(client.Get("/admin/desktop.asp").body, 936);
  EXPECT_NE(desktop.find("<td>Admin</td>"), std::string::npos) << desktop;

  // A password with Chinese characters, posted in the site's code page.
  const HttpAnswer changed =
      client.Post("/admin/admin_ok.asp", "username=Admin&password=%D6%D0%CE%C4");
  EXPECT_NE(changed.body.find("location.replace('admin.asp')"), std::string::npos);
  EXPECT_EQ(CStr(QueryValue(site_ + "/data/site.db", "select password from admin")),
            "9b195beba139fcbb");  // the digest of 中文

  const HttpAnswer out = client.Get("/admin/login_out.asp");
  EXPECT_NE(out.body.find("location.replace('index.asp')"), std::string::npos);
  const std::string after = codepage::Decode(client.Get("/admin/desktop.asp").body, 936);
  EXPECT_EQ(after.find("<td>Admin</td>"), std::string::npos) << after;
  EXPECT_EQ(client.Get("/admin/index.asp").status, 200);

  const HttpAnswer again =
      client.Post("/admin/login.asp", "username=Admin&password=%D6%D0%CE%C4&verifyid=" + code);
  EXPECT_NE(again.body.find("location.replace('main.asp')"), std::string::npos)
      << codepage::Decode(again.body, 936);
}

}  // namespace
}  // namespace brisvane::testing
