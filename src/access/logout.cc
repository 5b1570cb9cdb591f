// login_out.asp: clears the administrator's session values and returns to
// the login form.
#include "access/access_pages.h"
#include "runtime/frame_blocks.h"
#include "runtime/global.h"

namespace brisvane::access {
namespace {

constexpr int kLogoutClass = 59;

void Logout(Page& page, const BlockSpec&, std::span<Variant> args) {
  CopyParameters(page, SettingsOf(args));
  Session& session = global::HostSession();
  // The session itself stays, and with it "verifyid".
  session.Set(AdministratorKey(page), Variant(""));
  session.Set("login_ip", Variant(""));
  session.Set("login_time", Variant(""));
  global::HostResponse().Write("<Script>location.replace('index.asp');</Script>");
  EndResponse();
}

}  // namespace

void AttachLogoutPage(ClassTable& table) { AttachBlock(table, kLogoutClass, 1, Logout); }

}  // namespace brisvane::access
