#include "host/site_setup.h"

#include <sys/random.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content_types.h"
#include "frame/cleaning.h"
#include "frame/site_settings.h"
#include "platform/code_page.h"
#include "platform/database_files.h"
#include "site_databases.h"
#include "values/text.h"

namespace brisvane::host {
namespace {
namespace fs = std::filesystem;

struct Setting {
  const char* name;
  const char* value;  // a host-page literal: quoted text or a number
};

// The thirteen settings in the order the pages take them.
constexpr Setting kSettings[] = {
    {"WebSite_Title", "\"视频搜索\""},
    {"Web_Path", "\"/\""},
    {"DB", "\"data/site.db\""},
    {"Save_DB", "\"data/save.db\""},
    {"QDB", "\"data/keyword.db\""},
    {"Source_Show", "1"},
    {"Keyword_Add", "1"},
    {"Admin_Session", "\"Brisvane_Admin\""},
    {"Query_Word", "\"keyword\""},
    {"Query_Name", "\"search.asp\""},
    {"I", "0"},
    {"Form_Word", "\"keyword\""},
    {"Form_Name", "\"search\""},
};

static_assert(std::size(kSettings) == kSiteSettingNames.size());

std::string ReadFile(const fs::path& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  *ok = static_cast<bool>(in) || in.eof();
  return s.str();
}

bool WriteFile(const fs::path& path, const std::string& bytes, std::string* error) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) *error = "cannot write " + path.string();
  return static_cast<bool>(out);
}

// Copies the repository's site files; text files go into the code page.
bool CopySite(const SiteSetupOptions& o, std::string* error) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(o.source, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path rel = fs::relative(it->path(), o.source);
    const fs::path dest = fs::path(o.target) / rel;
    if (it->is_directory()) {
      fs::create_directories(dest, ec);
      continue;
    }
    // A database among the site files is neither read nor copied: the new
    // site's databases are made from the schema, and only SQLite opens a
    // database file (platform/database_files.h).
    if (!it->is_regular_file() || rel == "Setup.asp" || dbfiles::IsDatabaseFile(it->path())) {
      continue;
    }
    bool ok = false;
    std::string bytes = ReadFile(it->path(), &ok);
    if (!ok) {
      *error = "cannot read " + it->path().string();
      return false;
    }
    if (IsSiteTextFile(rel.string())) {
      const std::string encoded = codepage::Encode(bytes, o.ansi_code_page);
      if (codepage::Decode(encoded, o.ansi_code_page) != bytes) {
        *error = rel.string() + " holds text that code page " + std::to_string(o.ansi_code_page) +
                 " cannot represent";
        return false;
      }
      bytes = encoded;
    }
    if (!WriteFile(dest, bytes, error)) return false;
  }
  if (ec) *error = "cannot read " + o.source + ": " + ec.message();
  return !ec;
}

bool FolderIsFree(const std::string& target, std::string* error) {
  std::error_code ec;
  if (!fs::exists(target, ec)) return true;
  if (fs::is_directory(target, ec) && fs::is_empty(target, ec)) return true;
  *error = target + " already exists; init-site does not overwrite a site";
  return false;
}

}  // namespace

bool ReadPasswordFile(const std::string& file, std::string* password, std::string* error) {
  if (dbfiles::IsDatabaseFile(file)) {
    *error = "the password file " + file + " is a database file";
    return false;
  }
  bool ok = false;
  std::string content = ReadFile(file, &ok);
  if (!ok || !fs::is_regular_file(file)) {
    *error = "cannot read the password file " + file;
    return false;
  }
  *password = content.substr(0, content.find_first_of("\r\n"));
  if (password->empty()) {
    *error = "the password file " + file + " holds no password on its first line";
    return false;
  }
  return true;
}

bool IsSiteTextFile(const std::string& path) {
  const std::string lower = text::LCase(path);
  if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".asp") == 0) return true;
  const std::string type = StaticContentType(path, 65001);
  return type.rfind("text/", 0) == 0;
}

std::string RandomPassword(size_t length) {
  static const char kChars[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
  constexpr unsigned kCount = sizeof kChars - 1;
  constexpr unsigned kLimit = 256 - 256 % kCount;  // no bias towards early letters
  std::string out;
  while (out.size() < length) {
    unsigned char buf[32];
    const ssize_t n = getrandom(buf, sizeof buf, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {};
    }
    for (ssize_t i = 0; i < n && out.size() < length; ++i) {
      if (buf[i] < kLimit) out += kChars[buf[i] % kCount];
    }
  }
  return out;
}

std::string SetupAspText() {
  std::string out = "<%\r\n' The site's settings, handed to every administration page.\r\n";
  for (const Setting& s : kSettings) {
    out += std::string(s.name) + " = " + s.value + "\r\n";
  }
  return out + "%>";
}

// The login cleans what is typed before it compares: a name or password
// that the cleaning would change could never log in.
bool IsLoginable(const std::string& value, const char* what, std::string* error) {
  if (!value.empty() && Clean(Cleaning::kAccount, value) == value) return true;
  *error = std::string("the administrator ") + what +
           " must not be empty nor hold spaces, control characters or any of \"#%'()*+;<>[]";
  return false;
}

SiteSetupResult InitSite(const SiteSetupOptions& o) {
  SiteSetupResult r;
  if (!FolderIsFree(o.target, &r.error)) return r;
  if (!IsLoginable(o.admin_user, "name", &r.error)) return r;
  if (!fs::is_directory(o.source)) {
    r.error = "no site files at " + o.source;
    return r;
  }
  if (!codepage::IsSupported(o.ansi_code_page)) {
    r.error = "unsupported code page " + std::to_string(o.ansi_code_page);
    return r;
  }
  std::string password;
  if (!o.admin_password_file.empty()) {
    if (!ReadPasswordFile(o.admin_password_file, &password, &r.error)) return r;
  } else {
    password = r.generated_password = RandomPassword();
  }
  if (!IsLoginable(password, "password", &r.error)) {
    r.generated_password.clear();
    return r;
  }
  std::error_code ec;
  fs::create_directories(o.target, ec);
  if (ec || !CopySite(o, &r.error) ||
      !WriteFile(fs::path(o.target) / "Setup.asp",
                 codepage::Encode(SetupAspText(), o.ansi_code_page), &r.error)) {
    if (r.error.empty()) r.error = "cannot create " + o.target;
    r.generated_password.clear();
    return r;
  }
  fs::create_directories(fs::path(o.target) / "list", ec);
  if (!CreateSiteDatabases(o.target, o.admin_user, password, o.ansi_code_page, &r.error)) {
    r.generated_password.clear();
    return r;
  }
  r.ok = true;
  return r;
}

}  // namespace brisvane::host
