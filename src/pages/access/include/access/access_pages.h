// The administrator access pages: the verification image, the digest
// family, login, logout, the session check, the desktop and the account
// pages, each declaring its row of the class table.
#ifndef BRISVANE_ACCESS_ACCESS_PAGES_H_
#define BRISVANE_ACCESS_ACCESS_PAGES_H_

#include "frame/class_table.h"
#include "frame/page.h"

namespace brisvane::access {

// The rows of all of them.
void AddAccessPages(ClassTable& table);

// The parts.
void AddSessionPages(ClassTable& table);  // desktop.asp, admin.asp
void AddLogoutPage(ClassTable& table);    // login_out.asp
void AddLoginPage(ClassTable& table);     // login.asp
void AddAccountPage(ClassTable& table);   // admin_ok.asp

// The administrator value's session key: the text of the page's
// Admin_Session setting.
std::string AdministratorKey(Page& page);

}  // namespace brisvane::access

#endif  // BRISVANE_ACCESS_ACCESS_PAGES_H_
