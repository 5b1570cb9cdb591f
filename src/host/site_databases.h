// The two database files of a new site, built from the component's schema,
// with their first rows: the index letters A to Z and the first
// administrator, whose password is stored as the component's digest.
#ifndef BRISVANE_HOST_SITE_DATABASES_H_
#define BRISVANE_HOST_SITE_DATABASES_H_

#include <string>

namespace brisvane::host {

// Creates site_root/data/site.db and site_root/data/keyword.db; false with
// a reason when either exists already or cannot be made.
bool CreateSiteDatabases(const std::string& site_root, const std::string& admin_user,
                         const std::string& admin_password, int ansi_code_page, std::string* error);

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_SITE_DATABASES_H_
