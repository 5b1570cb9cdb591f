// init-site: lays out a new site folder from the repository's site/ files,
// with its settings page Setup.asp, both database files and their first
// rows (the index letters and the first administrator).
#ifndef BRISVANE_HOST_SITE_SETUP_H_
#define BRISVANE_HOST_SITE_SETUP_H_

#include <string>
#include <vector>

namespace brisvane::host {

struct SiteSetupOptions {
  std::string target;        // the new site folder; must not exist or be empty
  std::string source;        // the site/ folder of the repository (UTF-8 files)
  int ansi_code_page = 936;  // the code page text files are written in
  std::string admin_user = "admin";
  // The first line of this file is the password; "" draws a random one.
  std::string admin_password_file;
};

struct SiteSetupResult {
  bool ok = false;
  std::string error;
  // Set only when the password was drawn here: shown once, kept nowhere.
  std::string generated_password;
};

SiteSetupResult InitSite(const SiteSetupOptions& options);

// The settings as the thirteen assignments of Setup.asp, in UTF-8.
std::string SetupAspText();

// The database files, relative to the site folder, that Setup.asp names.
inline constexpr const char* kSiteDatabase = "data/site.db";
inline constexpr const char* kKeywordDatabase = "data/keyword.db";

// Text files are transcoded into the ANSI code page; others are copied.
bool IsSiteTextFile(const std::string& path);

// The first line of `file`, which must not be empty.
bool ReadPasswordFile(const std::string& file, std::string* password, std::string* error);

// Whether the login can accept `value` as a name or password (`what`);
// false with a reason when it cannot.
bool IsLoginable(const std::string& value, const char* what, std::string* error);

// A password of letters and digits from the kernel's random source.
std::string RandomPassword(size_t length = 12);

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_SITE_SETUP_H_
