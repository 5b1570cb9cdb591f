// One administrator's visit, page after page in one session: the image, the
// login with its code, the guarded pages, the account change, the logout.
#include <gtest/gtest.h>

#include <filesystem>

#include "access/md5.h"
#include "frame/answers.h"
#include "tests/access/access_fixture.h"

namespace brisvane::testing {
namespace {

class AccessFlowTest : public AccessPageTest {
 protected:
  void SetUp() override {
    AccessPageTest::SetUp();
    ExecSql(db_, "insert into admin (username, password, login_ip) values ('Admin', ?, ?)",
            {Variant(access::md5::Digest("secret")), Variant("10.1.1.1")});
    namespace fs = std::filesystem;
    fs::create_directories(site_ + "/admin/inc");
    for (const char* part : {"head.fix", "body.Fix"}) {
      fs::copy_file(std::string(BRISVANE_SOURCE_DIR) + "/site/admin/inc/" + part,
                    site_ + "/admin/inc/" + part);
    }
  }

  // inc/code.asp, in the same session; the code it stored.
  std::string RequestImage() {
    FakeHost inc(site_, "admin/inc");
    inc.session = host_.session;
    inc.NextRequest();
    global::ClearLastPageObject();
    auto scope = inc.Bind();
    auto page = std::dynamic_pointer_cast<Page>(CreateObjectByProgId("Brisvane.Class1"));
    page->Invoke("InitFunction1", {});
    global::ClearLastPageObject();
    EXPECT_EQ(inc.response->body.size(), 54u + 1200u);
    return CStr(host_.session->Get("verifyid"));
  }

  int32_t Post(int number, int blocks, std::vector<std::pair<std::string, std::string>> form) {
    NextRequest();
    for (auto& [name, value] : form) host_.request->form.Add(name, value);
    return RunPage(number, blocks);
  }
};

TEST_F(AccessFlowTest, ImageLoginDesktopAccountLogout) {
  const std::string code = RequestImage();
  ASSERT_EQ(code.size(), 4u);

  ASSERT_EQ(Post(18, 3, {{"username", "admin"}, {"password", "secret"}, {"verifyid", code}}), 0);
  EXPECT_EQ(Body(), "<Script>location.replace('main.asp');</Script>");

  // The desktop shows the address the login before this one recorded.
  ASSERT_EQ(Post(12, 5, {}), 0);
  EXPECT_EQ(Body(), "Admin10.1.1.1");

  ASSERT_EQ(Post(13, 4, {{"username", "Admin"}, {"password", "changed"}}), 0);
  EXPECT_EQ(CStr(QueryValue(db_, "select password from admin where id=1")),
            access::md5::Digest("changed"));

  EXPECT_EQ(Post(59, 1, {}), kEndResponseSignal);
  EXPECT_EQ(Post(12, 5, {}), kEndResponseSignal);
  EXPECT_EQ(Body(), kNotLoggedInAlert);

  // The same image's code serves the next login, with the new password.
  EXPECT_EQ(Post(18, 3, {{"username", "Admin"}, {"password", "secret"}, {"verifyid", code}}),
            kEndResponseSignal);
  EXPECT_EQ(Post(18, 3, {{"username", "Admin"}, {"password", "changed"}, {"verifyid", code}}), 0);
  EXPECT_TRUE(dir_.LogLines().empty());
}

}  // namespace
}  // namespace brisvane::testing
