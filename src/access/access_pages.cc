#include "access/access_pages.h"

#include "admin/inc/code.h"
#include "admin/inc/md5.h"

namespace brisvane::access {

namespace {
constexpr int kDigestClasses[] = {2, 13, 18};  // md5.asp, admin_ok.asp, login.asp
}  // namespace

void AttachAccessPages(ClassTable& table) {
  code_image::AttachCodePage(table);
  for (int number : kDigestClasses) md5::AttachMd5Procedures(table, number);
  AttachLoginPage(table);
  AttachLogoutPage(table);
  AttachSessionBlocks(table);
  AttachAccountPage(table);
}

std::string AdministratorKey(Page& page) { return CStr(ValueOf(page.Prop("Admin_Session"))); }

}  // namespace brisvane::access
