// set-password: the site owner's way back in when a password is lost. It
// gives an administrator of an existing site a new password, stored as the
// same digest the login compares, and leaves everything else as it is.
#ifndef BRISVANE_HOST_ADMIN_PASSWORD_H_
#define BRISVANE_HOST_ADMIN_PASSWORD_H_

#include <string>

namespace brisvane::host {

struct PasswordChange {
  std::string site_root;
  std::string admin_user;
  std::string password;
  int ansi_code_page = 936;  // the code page the site is served in
};

// False with a reason when the site has no database its Setup.asp names,
// the administrator does not exist, or the login could never accept the
// password.
bool SetAdminPassword(const PasswordChange& change, std::string* error);

// The site database's path: the DB setting of Setup.asp, relative to the
// site folder.
bool SiteDatabasePath(const std::string& site_root, int ansi_code_page, std::string* path,
                      std::string* error);

// The first line of `file`, or of standard input when `file` is "" (read
// without echo, after a prompt on standard error, from a terminal).
bool ReadNewPassword(const std::string& file, std::string* password, std::string* error);

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_ADMIN_PASSWORD_H_
