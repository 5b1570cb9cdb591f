// desktop.asp and admin.asp: each of their own blocks writes one session
// value, HTML-encoded, and nothing else.
#include "access/access_pages.h"
#include "frame/class_rows.h"
#include "frame/encoding.h"
#include "frame/global.h"
#include "frame/site_settings.h"

namespace brisvane::access {
namespace {

// As the response object writes a value: Null writes nothing, a date its
// general text form.
void WriteSessionValue(Page&, std::string_view key) {
  const Variant value = global::HostSession().Get(key);
  const std::string text = value.IsNull() ? std::string() : CStr(ValueOf(value));
  global::HostResponse().Write(HtmlEncode(text));
}

// The administrator value, whose name is the page's Admin_Session setting.
void WriteAdministrator(Page& page) { WriteSessionValue(page, AdministratorKey(page)); }

}  // namespace

void AddSessionPages(ClassTable& table) {
  using rows::Own;
  constexpr std::string_view kLoginIp = "login_ip", kLoginTime = "login_time";
  table.push_back(rows::Using(
      {kAdminSession},
      rows::Row(12, "desktop.asp", rows::Args::kSettings, "",
                {rows::Prologue(), rows::Empty(), Own(WriteAdministrator),
                 Own(WriteSessionValue, kLoginIp), Own(WriteSessionValue, kLoginTime)})));
  table.push_back(rows::Using(
      {kAdminSession}, rows::Row(40, "admin.asp", rows::Args::kSettings, "",
                                 {rows::Prologue(), rows::Empty(), Own(WriteAdministrator)})));
}

}  // namespace brisvane::access
