// login.asp: checks the login form against table admin, opens the
// administrator's session and records the login.
#include "access/access_pages.h"
#include "access/md5.h"
#include "access_properties.h"
#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/encoding.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "frame/site_settings.h"
#include "values/date_time.h"

namespace brisvane::access {
namespace {

// The refusals of a wrong name or password go back by the older move.
constexpr std::string_view kBackOneMove = "javascript:history.back(1);";

std::string WrongCodeAlert(std::string_view typed) {
  return AlertAndBack("验证码错误！" + ScriptStringEscape(typed));
}

// Closes what is open, writes the refusal and ends the response.
[[noreturn]] void Refuse(Page& page, std::string_view answer) {
  CloseAndDrop(page, kRs);
  CloseAndDrop(page, kConn);
  global::HostResponse().Write(answer);
  EndResponse();
}

// A form field through the page's own cleaning, into the property of the
// same name.
std::string CleanedField(Page& page, std::string_view name) {
  Variant& property = page.Prop(name);
  property = Variant(global::HostRequest().Form().Item(name));
  page.Call("filtration", property);
  return CStr(property);
}

bool PasswordMatches(Page& page) {
  const Variant digest = page.Call("MD5", page.Prop(kPassword));
  const Variant stored = RecordsetOf(page).Value("password");
  return stored.IsString() && !stored.AsString().empty() && digest.IsString() &&
         stored.AsString() == digest.AsString();
}

void CheckLoginForm(Page& page) {
  const std::string username = CleanedField(page, kUsername);
  const std::string password = CleanedField(page, kPassword);
  const std::string verifyid = CleanedField(page, kVerifyId);
  if (username.empty()) Refuse(page, AlertAndBack("管理帐号不能空！"));
  if (password.empty()) Refuse(page, AlertAndBack("管理密码不能空！"));
  const Variant expected = global::HostSession().Get("verifyid");
  const std::string expected_text = expected.IsNull() ? std::string() : CStr(expected);
  if (verifyid != expected_text || !IsNumericText(verifyid)) {
    Refuse(page, WrongCodeAlert(verifyid));
  }
}

// Session values of the login: the name as stored, and the address and
// time the previous login recorded.
void OpenSession(Page& page) {
  Session& session = global::HostSession();
  // A session id that someone else may have known before the login must
  // not carry the administrator's rights.
  session.RenewId();
  page.Prop(kId) = RecordsetOf(page).Value("id");
  session.Set(AdministratorKey(page), RecordsetOf(page).Value("username"));
  session.Set("login_ip", RecordsetOf(page).Value("login_ip"));
  session.Set("login_time", RecordsetOf(page).Value("login_time"));
  CloseAndDrop(page, kRs);
}

void RecordLogin(Page& page) {
  const std::string id = CStr(page.Prop(kId));
  const std::string address = global::HostRequest().ServerVariables("REMOTE_ADDR");
  ExecuteStatement(page, "update admin set login_ip=? where id=" + id, {Variant(address)});
  // The time goes as a date value, so no locale can read it as another date.
  ExecuteStatement(page, "update admin set login_time=? where id=" + id, {Variant(Now())});
}

// The host's failed-login counts keep passwords from being guessed at any
// rate: an address or a name past its bound is refused before anything is
// looked up, whatever the password.
class LoginAttempt {
 public:
  explicit LoginAttempt(Page& page)
      : page_(page),
        throttle_(global::HostServer().Throttle()),
        address_(global::HostRequest().ServerVariables("REMOTE_ADDR")),
        name_(CStr(page.Prop(kUsername))) {
    if (throttle_ && throttle_->Refuses(address_, name_))
      Refuse(page_, AlertAndBack("登录失败次数过多，请稍后再试！"));
  }
  [[noreturn]] void Fail(std::string_view answer) {
    if (throttle_) throttle_->CountFailure(address_, name_);
    Refuse(page_, answer);
  }
  void Succeed() {
    if (throttle_) throttle_->CountSuccess(name_);
  }

 private:
  Page& page_;
  LoginThrottle* throttle_;
  std::string address_;
  std::string name_;
};

void LoginBlock(Page& page) {
  CheckLoginForm(page);
  LoginAttempt attempt(page);
  // The cleaning removed every apostrophe, so the name cannot leave its
  // quotes; the engine compares it without regard to letter case.
  OpenRecordset(page, kRs,
                "select * from admin where username='" + CStr(page.Prop(kUsername)) + "'",
                kKeysetCursor, kReadOnlyLock);
  if (NoRecord(page)) attempt.Fail(AlertScript("管理帐号错误！", kBackOneMove));
  if (!PasswordMatches(page)) attempt.Fail(AlertScript("管理密码错误！", kBackOneMove));
  attempt.Succeed();
  OpenSession(page);
  RecordLogin(page);
  CloseAndDrop(page, kConn);
  global::HostResponse().Write("<Script>location.replace('main.asp');</Script>");
}

}  // namespace

void AddLoginPage(ClassTable& table) {
  table.push_back(rows::Using(
      {kAdminSession, kConn, kRs, kUsername, kPassword, kVerifyId, kId},
      rows::Row(18, "login.asp", rows::Args::kSettings,
                "conn connstr m_lOnBits m_l2Power rs username password verifyid id",
                {rows::CopyAndConnect(), rows::Empty(), rows::Own(LoginBlock)},
                rows::Join({md5::PublicProcedure(), rows::Filtration(Cleaning::kAccount)},
                           md5::PrivateProcedures()))));
}

}  // namespace brisvane::access
