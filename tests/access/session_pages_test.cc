// Desktop, account form, logout and session check: the pages that only
// read and clear session values.
#include <gtest/gtest.h>

#include "frame/answers.h"
#include "tests/access/access_fixture.h"
#include "tests/support/error_of.h"
#include "values/date_time.h"

namespace brisvane::testing {
namespace {

class SessionPagesTest : public AccessPageTest {
 protected:
  void LogIn() { host_.session->Set(kAdminKey, Variant("admin")); }
};

TEST_F(SessionPagesTest, DesktopWritesTheNameAndThePreviousLogin) {
  const DateValue when = DateFromCivil({2026, 12, 8, 9, 5, 3});
  host_.session->Set(kAdminKey, Variant("a<b&\"c\""));
  host_.session->Set("login_ip", Variant("10.0.0.7"));
  host_.session->Set("login_time", Variant(when));
  EXPECT_EQ(RunPage(12, 5), 0);
  EXPECT_EQ(Body(), "a&lt;b&amp;&quot;c&quot;10.0.0.72026/12/8 9:05:03");
  EXPECT_EQ(host_.response->cache_control, "no-cache");
}

TEST_F(SessionPagesTest, DesktopWritesNothingForAFirstLoginsNullValues) {
  LogIn();
  host_.session->Set("login_ip", Variant::Null());
  host_.session->Set("login_time", Variant::Null());
  EXPECT_EQ(RunPage(12, 5), 0);
  EXPECT_EQ(Body(), "admin");
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(SessionPagesTest, AccountFormWritesTheName) {
  LogIn();
  EXPECT_EQ(RunPage(40, 3), 0);
  EXPECT_EQ(Body(), "admin");
}

TEST_F(SessionPagesTest, GuardedPagesRefuseAnAnonymousVisitor) {
  for (int number : {12, 40}) {
    NextRequest();
    EXPECT_EQ(RunPage(number, 3), kEndResponseSignal) << number;
    EXPECT_EQ(Body(), kNotLoggedInAlert) << number;
  }
}

TEST_F(SessionPagesTest, LogoutClearsTheLoginButKeepsTheCode) {
  for (bool logged_in : {true, false}) {
    NextRequest();
    if (logged_in) {
      LogIn();
      host_.session->Set("login_ip", Variant("10.0.0.7"));
      host_.session->Set("login_time", Variant(Now()));
    }
    host_.session->Set("verifyid", Variant("1234"));
    EXPECT_EQ(RunPage(59, 1), kEndResponseSignal);
    EXPECT_EQ(Body(), "<Script>location.replace('index.asp');</Script>");
    for (const char* key : {kAdminKey, "login_ip", "login_time"}) {
      EXPECT_EQ(CStr(host_.session->Get(key)), "") << key;
    }
    EXPECT_EQ(CStr(host_.session->Get("verifyid")), "1234");
    EXPECT_FALSE(host_.session->abandoned);
  }
}

TEST_F(SessionPagesTest, SessionCheckWritesNothingForAnAdministrator) {
  for (bool logged_in : {true, false}) {
    NextRequest();
    host_.session->values.clear();
    if (logged_in) LogIn();
    auto page = std::dynamic_pointer_cast<Page>(CreateObjectByProgId("Brisvane.Class64"));
    page->LetProperty("Admin_Session", Variant(kAdminKey));
    const int32_t rc = ErrorOf([&] { page->Invoke("InitFunction1", {}); });
    EXPECT_EQ(rc, logged_in ? 0 : kEndResponseSignal);
    EXPECT_EQ(Body(), logged_in ? "" : std::string(kNotLoggedInAlert));
    EXPECT_EQ(host_.response->Header("Pragma"), "No-Cache");
  }
}

}  // namespace
}  // namespace brisvane::testing
