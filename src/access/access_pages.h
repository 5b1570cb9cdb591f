// The administrator access pages: the verification image, the digest
// family, login, logout, the session check, the desktop and the account
// pages, attached to their rows of the class table.
#ifndef BRISVANE_ACCESS_ACCESS_PAGES_H_
#define BRISVANE_ACCESS_ACCESS_PAGES_H_

#include "runtime/class_table.h"
#include "runtime/page.h"

namespace brisvane::access {

void AttachAccessPages(ClassTable& table);

// The parts, for the table above and for tests that build rows of their own.
void AttachSessionBlocks(ClassTable& table);  // desktop.asp, admin.asp
void AttachLogoutPage(ClassTable& table);     // login_out.asp
void AttachLoginPage(ClassTable& table);      // login.asp
void AttachAccountPage(ClassTable& table);    // admin_ok.asp

// The administrator value's session key: the text of the page's
// Admin_Session setting.
std::string AdministratorKey(Page& page);

}  // namespace brisvane::access

#endif  // BRISVANE_ACCESS_ACCESS_PAGES_H_
