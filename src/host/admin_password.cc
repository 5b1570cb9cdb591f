#include "admin_password.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "access/md5.h"
#include "host/site_setup.h"
#include "platform/ado.h"
#include "platform/code_page.h"
#include "values/script_error.h"
#include "values/text.h"

namespace brisvane::host {
namespace {
namespace fs = std::filesystem;

// The quoted value of `DB = "..."` on one line of Setup.asp, if it is one.
bool DbSetting(std::string_view line, std::string* value) {
  const std::string text = text::Trim(line);
  if (text.size() < 3 || text::LCase(text.substr(0, 2)) != "db") return false;
  const std::string rest = text::LTrim(std::string_view(text).substr(2));
  if (rest.empty() || rest[0] != '=') return false;
  const std::string quoted = text::Trim(std::string_view(rest).substr(1));
  const size_t end = quoted.find('"', 1);
  if (quoted.empty() || quoted[0] != '"' || end == std::string::npos) return false;
  *value = quoted.substr(1, end - 1);
  return true;
}

// A line of standard input; without echo when it is a terminal.
std::string ReadStandardInputLine() {
  termios saved{};
  const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
  if (terminal) {
    std::fputs("new password: ", stderr);
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  std::string line;
  std::getline(std::cin, line);
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fputs("\n", stderr);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

bool SiteDatabasePath(const std::string& site_root, int ansi_code_page, std::string* path,
                      std::string* error) {
  const fs::path setup = fs::path(site_root) / "Setup.asp";
  std::ifstream in(setup, std::ios::binary);
  if (!in) {
    *error = "no site at " + site_root + " (it has no Setup.asp)";
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::istringstream lines(codepage::Decode(bytes.str(), ansi_code_page));
  std::string line, db;
  while (std::getline(lines, line)) {
    if (DbSetting(line, &db)) {
      *path = (fs::path(site_root) / db).lexically_normal().string();
      return true;
    }
  }
  *error = setup.string() + " has no DB setting";
  return false;
}

bool ReadNewPassword(const std::string& file, std::string* password, std::string* error) {
  if (!file.empty()) return ReadPasswordFile(file, password, error);
  *password = ReadStandardInputLine();
  if (password->empty()) {
    *error = "no password on standard input";
    return false;
  }
  return true;
}

bool SetAdminPassword(const PasswordChange& change, std::string* error) {
  if (!IsLoginable(change.password, "password", error)) return false;
  std::string site_db;
  if (!SiteDatabasePath(change.site_root, change.ansi_code_page, &site_db, error)) return false;
  // The digest works on the characters' codes in the site's code page, as
  // the login's does.
  const std::string digest = access::md5::DigestWords(
      access::md5::ConvertToWordArray(change.password, change.ansi_code_page));
  int32_t changed = 0;
  try {
    ado::Connection conn;
    conn.Open("DBQ=" + site_db);
    const Variant values[] = {Variant(digest), Variant(change.admin_user)};
    conn.Execute("update admin set password = ? where username = ?", values, &changed);
    conn.Close();
  } catch (const ScriptError& e) {
    *error = "cannot change the password in " + site_db + ": " + e.description();
    return false;
  } catch (const std::exception& e) {
    *error = "cannot change the password in " + site_db + ": " + e.what();
    return false;
  }
  if (changed == 0) {
    *error = "no administrator " + change.admin_user + " in " + site_db;
    return false;
  }
  return true;
}

}  // namespace brisvane::host
