// The page prologue and its steps: the settings copied into the first
// properties, the no-cache headers, and the guard that ends the page with
// a login prompt unless an administrator is logged in.
#include <algorithm>

#include "frame/answers.h"
#include "frame/frame_blocks.h"
#include "frame/global.h"
#include "frame/site_settings.h"
#include "values/date_time.h"
#include "values/script_error.h"

namespace brisvane {
namespace {

// Ends the page as for a missing login, as far as the response still
// accepts it; the signal is raised whatever failed before.
[[noreturn]] void EndAsNotLoggedIn() {
  try {
    global::HostResponse().Write(kNotLoggedInAlert);
  } catch (...) {
  }
  try {
    global::HostResponse().End();
  } catch (...) {
  }
  RaiseEndResponse();
}

}  // namespace

void CopyParameters(Page& page, std::span<Variant> args) {
  const size_t n = std::min(args.size(), page.PropertyCount());
  for (size_t k = 0; k < n; ++k) global::AssignParameter(args[k], page.Prop(k));
}

void SendNoCacheHeaders() {
  Response& response = global::HostResponse();
  response.SetExpiresAbsolute(DateValue{Now().serial - 1});
  response.SetExpires(0);
  response.SetCacheControl("no-cache");
  response.AddHeader("Pragma", "No-Cache");
}

void GuardAdministrator(const Variant& admin_session) {
  const std::string name = CStr(admin_session);
  if (!IsBlank(ValueOf(global::HostSession().Get(name)))) return;
  global::HostResponse().Write(kNotLoggedInAlert);
  EndResponse();
}

void PrologueChecks(Page& page, const std::string& label) {
  bool passed = false;
  RunTrapped(label, [&] {
    SendNoCacheHeaders();
    GuardAdministrator(page.Prop(kAdminSession));
    passed = true;
  });
  if (!passed) EndAsNotLoggedIn();
}

std::span<Variant> SettingsOf(std::span<Variant> args) {
  return args.first(std::min(args.size(), kSiteSettingNames.size()));
}

void PagePrologue(Page& page, const BlockSlot&, std::span<Variant> args) {
  CopyParameters(page, SettingsOf(args));
  PrologueChecks(page, page.Label("InitFunction1"));
}

void GuardBlock(Page& page, const BlockSlot&, std::span<Variant>) {
  PrologueChecks(page, page.Label("InitFunction1"));
}

}  // namespace brisvane
