// login_out.asp: clears the administrator's session values and returns to
// the login form.
#include "access/access_pages.h"
#include "frame/class_rows.h"
#include "frame/frame_blocks.h"
#include "frame/global.h"
#include "frame/site_settings.h"

namespace brisvane::access {
namespace {

void Logout(Page& page, std::span<Variant> args) {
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

void AddLogoutPage(ClassTable& table) {
  table.push_back(rows::Using({kAdminSession}, rows::Row(59, "login_out.asp", rows::Args::kSettings,
                                                         "", {rows::OwnWithArguments(Logout)})));
}

}  // namespace brisvane::access
