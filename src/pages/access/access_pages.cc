#include "access/access_pages.h"

#include "access/code.h"
#include "access/md5.h"
#include "frame/class_rows.h"
#include "frame/site_settings.h"

namespace brisvane::access {

void AddAccessPages(ClassTable& table) {
  code_image::AddCodePage(table);
  md5::AddDigestPage(table);
  AddLoginPage(table);
  AddLogoutPage(table);
  AddSessionPages(table);
  AddAccountPage(table);
  // login_verify.asp: the session check of every page, put by the host page.
  table.push_back(rows::Using({kAdminSession}, rows::Row(64, "login_verify.asp", rows::Args::kNone,
                                                         "Admin_Session", {rows::Guard()})));
}

std::string AdministratorKey(Page& page) { return CStr(ValueOf(page.Prop(kAdminSession))); }

}  // namespace brisvane::access
