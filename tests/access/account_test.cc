// admin_ok.asp against a real site database.
#include <gtest/gtest.h>

#include "access/md5.h"
#include "frame/answers.h"
#include "tests/access/access_fixture.h"

namespace brisvane::testing {
namespace {

constexpr std::string_view kChanged =
    "<Script>window.alert('修改成功！');location.replace('admin.asp');</Script>";

class AccountTest : public AccessPageTest {
 protected:
  void SetUp() override {
    AccessPageTest::SetUp();
    ExecSql(db_, "insert into admin (username, password) values ('Admin', ?)",
            {Variant(access::md5::Digest("secret"))});
    ExecSql(db_, "insert into admin (username, password) values ('other', ?)",
            {Variant(access::md5::Digest("other"))});
    host_.session->Set(kAdminKey, Variant("Admin"));
  }

  int32_t Change(const std::string& name, const std::string& password) {
    NextRequest();
    host_.request->form.Add("username", name);
    host_.request->form.Add("password", password);
    return RunPage(13, 4);
  }
  std::string Stored(const char* field, int id) {
    return CStr(QueryValue(db_, std::string("select ") + field + " from admin where id=?",
                           {Variant(int32_t{id})}));
  }
};

TEST_F(AccountTest, StoresTheCleanedNameAndTheDigestOfTheNewPassword) {
  EXPECT_EQ(Change(" new name ", "pa ss;"), 0);
  EXPECT_EQ(Body(), kChanged);
  EXPECT_EQ(Stored("username", 1), "newname");
  EXPECT_EQ(Stored("password", 1), access::md5::Digest("pass"));
  EXPECT_EQ(Stored("username", 2), "other");  // only the administrator's own record
  // The session keeps the name it logged in with.
  EXPECT_EQ(CStr(SessionValue(kAdminKey)), "Admin");
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(AccountTest, ASecondChangeAfterARenameFindsNoRecord) {
  ASSERT_EQ(Change("renamed", "one"), 0);
  EXPECT_EQ(Change("again", "two"), kEndResponseSignal);
  EXPECT_EQ(Body(), kRecordMissingAlert);
  EXPECT_EQ(Stored("username", 1), "renamed");
  EXPECT_EQ(Stored("password", 1), access::md5::Digest("one"));
}

TEST_F(AccountTest, EmptyNameAndPasswordAreStoredAsTheyCome) {
  EXPECT_EQ(Change("", "  "), 0);
  EXPECT_EQ(Stored("username", 1), "");
  EXPECT_EQ(Stored("password", 1), "8f00b204e9800998");  // the digest of the empty text
}

TEST_F(AccountTest, TheLookupFindsTheNameWithoutRegardToCase) {
  host_.session->Set(kAdminKey, Variant("ADMIN"));
  EXPECT_EQ(Change("Admin", "x"), 0);
  EXPECT_EQ(Stored("password", 1), access::md5::Digest("x"));
}

TEST_F(AccountTest, AnAnonymousVisitorChangesNothing) {
  host_.session->values.clear();
  EXPECT_EQ(Change("intruder", "x"), kEndResponseSignal);
  EXPECT_EQ(Body(), kNotLoggedInAlert);
  EXPECT_EQ(Stored("username", 1), "Admin");
}

// The session value is a bound parameter: a name with quotes matches only
// itself.
TEST_F(AccountTest, ANameWithQuotesIsNoSql) {
  host_.session->Set(kAdminKey, Variant("x' or '1'='1"));
  EXPECT_EQ(Change("taken", "x"), kEndResponseSignal);
  EXPECT_EQ(Body(), kRecordMissingAlert);
  EXPECT_EQ(Stored("username", 1), "Admin");
  EXPECT_EQ(Stored("username", 2), "other");
}

}  // namespace
}  // namespace brisvane::testing
