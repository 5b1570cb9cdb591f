// login.asp against a real site database.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "access/md5.h"
#include "host/login_throttle.h"
#include "tests/access/access_fixture.h"
#include "values/date_time.h"
#include "values/text.h"

namespace brisvane::testing {
namespace {

constexpr std::string_view kEmptyName =
    "<Script>window.alert('管理帐号不能空！');history.go(-1);</Script>";
constexpr std::string_view kEmptyPassword =
    "<Script>window.alert('管理密码不能空！');history.go(-1);</Script>";
constexpr std::string_view kWrongName =
    "<Script>window.alert('管理帐号错误！');javascript:history.back(1);</Script>";
constexpr std::string_view kWrongPassword =
    "<Script>window.alert('管理密码错误！');javascript:history.back(1);</Script>";
constexpr std::string_view kGoToMain = "<Script>location.replace('main.asp');</Script>";
constexpr std::string_view kThrottled =
    "<Script>window.alert('登录失败次数过多，请稍后再试！');history.go(-1);</Script>";

std::string WrongCode(std::string_view shown) {
  return "<Script>window.alert('验证码错误！" + std::string(shown) + "');history.go(-1);</Script>";
}

class LoginTest : public AccessPageTest {
 protected:
  void SetUp() override {
    AccessPageTest::SetUp();
    previous_ = DateFromCivil({2026, 12, 1, 8, 30, 0});
    ExecSql(db_, "insert into admin (username, password, login_ip, login_time) values (?, ?, ?, ?)",
            {Variant("Admin"), Variant(access::md5::Digest("secret")), Variant("10.1.1.1"),
             Variant(previous_)});
  }

  // Posts the login form; the number that reached the host page.
  int32_t LogIn(const std::string& name, const std::string& password, const std::string& code,
                const std::string& address = "192.0.2.9") {
    NextRequest();
    host_.request->form.Add("username", name);
    host_.request->form.Add("password", password);
    host_.request->form.Add("verifyid", code);
    host_.request->server_variables["REMOTE_ADDR"] = address;
    return RunPage(18, 3);
  }

  DateValue previous_;
};

TEST_F(LoginTest, EachRefusalHasItsOwnAnswer) {
  ExecSql(db_, "insert into admin (username, password) values ('nullpass', '')");
  ExecSql(db_, "insert into admin (username, password) values ('upper', ?)",
          {Variant(text::UCase(access::md5::Digest("secret")))});
  struct Case {
    const char* name;
    const char* password;
    const char* code;
    const char* session_code;  // nullptr: no image was requested
    std::string answer;
  } cases[] = {
      {"", "secret", "1234", "1234", std::string(kEmptyName)},
      {"Admin", "", "1234", "1234", std::string(kEmptyPassword)},
      {"Admin", " ' ; ", "1234", "1234", std::string(kEmptyPassword)},  // all cleaned away
      {"Admin", "secret", "", nullptr, WrongCode("")},
      {"Admin", "secret", "1234", nullptr, WrongCode("1234")},
      {"Admin", "secret", "12a4", "12a4", WrongCode("12a4")},  // not numeric
      {"Admin", "secret", "01234", "1234", WrongCode("01234")},
      {"Admin", "secret", "12\\4", "1234", WrongCode("12\\\\4")},
      {"Nobody", "secret", "1234", "1234", std::string(kWrongName)},
      {"Admin", "Secret", "1234", "1234", std::string(kWrongPassword)},
      {"nullpass", "secret", "1234", "1234", std::string(kWrongPassword)},
      {"upper", "secret", "1234", "1234", std::string(kWrongPassword)},
  };
  for (const Case& c : cases) {
    host_.session->values.clear();
    if (c.session_code) host_.session->Set("verifyid", Variant(c.session_code));
    EXPECT_EQ(LogIn(c.name, c.password, c.code), kEndResponseSignal) << c.answer;
    EXPECT_EQ(Body(), c.answer);
    EXPECT_TRUE(SessionValue(kAdminKey).IsEmpty()) << c.answer;
  }
  EXPECT_EQ(host_.session->renewals, 0);  // a refused login keeps its session id
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(LoginTest, OpensTheSessionWithTheStoredNameAndThePreviousLogin) {
  host_.session->Set("verifyid", Variant("0417"));
  // Letter case and cleaned characters of the name do not matter.
  EXPECT_EQ(LogIn(" aD min", "sec ret", "0417"), 0);
  EXPECT_EQ(Body(), kGoToMain);
  EXPECT_EQ(host_.session->renewals, 1);  // the id known before the login is dropped
  EXPECT_EQ(CStr(SessionValue(kAdminKey)), "Admin");
  EXPECT_EQ(CStr(SessionValue("login_ip")), "10.1.1.1");
  ASSERT_EQ(SessionValue("login_time").type(), VarType::kDate);
  EXPECT_EQ(SessionValue("login_time").AsDate(), previous_);
  EXPECT_EQ(CStr(SessionValue("verifyid")), "0417");  // the code stays valid

  // The login itself is recorded for the next one.
  EXPECT_EQ(CStr(QueryValue(db_, "select login_ip from admin where id=1")), "192.0.2.9");
  const Variant recorded = QueryValue(db_, "select login_time from admin where id=1");
  ASSERT_EQ(recorded.type(), VarType::kDate);
  EXPECT_LT(std::abs(recorded.AsDate().serial - Now().serial) * 86400, 60);

  EXPECT_EQ(LogIn("admin", "secret", "0417"), 0);
  EXPECT_EQ(CStr(SessionValue("login_ip")), "192.0.2.9");
  EXPECT_EQ(CStr(SessionValue("login_time")), DateText(recorded.AsDate()));
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(LoginTest, AFirstLoginStoresNullForThePreviousOne) {
  ExecSql(db_, "insert into admin (username, password) values ('fresh', ?)",
          {Variant(access::md5::Digest("中文密码"))});
  host_.session->Set("verifyid", Variant("9999"));
  EXPECT_EQ(LogIn("fresh", "中文密码", "9999"), 0);
  EXPECT_EQ(CStr(SessionValue(kAdminKey)), "fresh");
  EXPECT_TRUE(SessionValue("login_ip").IsNull());
  EXPECT_TRUE(SessionValue("login_time").IsNull());
}

TEST_F(LoginTest, AnAddressIsStoredAsItCame) {
  host_.session->Set("verifyid", Variant("1111"));
  NextRequest();
  host_.request->form.Add("username", "Admin");
  host_.request->form.Add("password", "secret");
  host_.request->form.Add("verifyid", "1111");
  host_.request->server_variables["REMOTE_ADDR"] = "1.2.3.4' where 1=1 --";
  EXPECT_EQ(RunPage(18, 3), 0);
  EXPECT_EQ(CStr(QueryValue(db_, "select login_ip from admin where id=1")),
            "1.2.3.4' where 1=1 --");
}

TEST_F(LoginTest, AMissingDatabaseAnswersWithTheConnectionError) {
  std::filesystem::remove(db_);
  host_.session->Set("verifyid", Variant("1234"));
  EXPECT_EQ(LogIn("Admin", "secret", "1234"), kEndResponseSignal);
  EXPECT_EQ(Body(), "数据库连接出错，请检查Setup.asp文件中的数据库参数设置。");
}

// The host's throttle with its default bounds, on a clock the test moves.
class ThrottledLoginTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    host_.server->throttle = &throttle_;
    host_.session->Set("verifyid", Variant("1234"));
    ExecSql(db_, "insert into admin (username, password) values ('second', ?)",
            {Variant(access::md5::Digest("other"))});
  }
  std::string Answer(const std::string& name, const std::string& password,
                     const std::string& address) {
    LogIn(name, password, "1234", address);
    return Body();
  }

  std::chrono::steady_clock::time_point now_{};
  host::LoginThrottleTable throttle_{host::LoginThrottleLimits{}, [this] { return now_; }};
};

TEST_F(ThrottledLoginTest, TenFailuresFromAnAddressStopItsAttemptsUntilTheWindowPasses) {
  for (int i = 0; i < 10; ++i) {
    now_ += std::chrono::seconds(1);
    // Wrong names and wrong passwords both count.
    ASSERT_NE(Answer(i % 2 ? "Admin" : "guess" + std::to_string(i), "wrong", "192.0.2.9"),
              kThrottled);
  }
  EXPECT_EQ(Answer("Admin", "secret", "192.0.2.9"), kThrottled);  // the right password
  EXPECT_TRUE(SessionValue(kAdminKey).IsEmpty());
  EXPECT_EQ(Answer("nobody", "x", "192.0.2.9"), kThrottled);
  // Another address and another name are unaffected.
  EXPECT_EQ(Answer("second", "other", "198.51.100.7"), kGoToMain);
  // The window runs from the first failure, one second in.
  now_ += std::chrono::minutes(10) - std::chrono::seconds(10);
  EXPECT_EQ(Answer("Admin", "secret", "192.0.2.9"), kThrottled);
  now_ += std::chrono::seconds(1);
  EXPECT_EQ(Answer("Admin", "secret", "192.0.2.9"), kGoToMain);
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(ThrottledLoginTest, TenFailuresForANameStopItFromEveryAddressAndASuccessClearsIt) {
  for (int i = 0; i < 9; ++i) {
    ASSERT_EQ(Answer("ADMIN", "wrong", "10.0.0." + std::to_string(i)), kWrongPassword);
  }
  EXPECT_EQ(Answer("admin", "secret", "10.0.1.1"), kGoToMain);  // clears the name's count
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(Answer("Admin", "wrong", "10.0.2." + std::to_string(i)), kWrongPassword);
  }
  EXPECT_EQ(Answer("admin", "secret", "10.0.3.1"), kThrottled);
  EXPECT_EQ(Answer("second", "other", "10.0.3.1"), kGoToMain);
  now_ += std::chrono::minutes(10);
  EXPECT_EQ(Answer("Admin", "secret", "10.0.3.1"), kGoToMain);
}

}  // namespace
}  // namespace brisvane::testing
