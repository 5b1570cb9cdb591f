#include "site_databases.h"

#include <filesystem>
#include <vector>

#include "access/md5.h"
#include "host/site_setup.h"
#include "platform/ado.h"
#include "platform/schema.h"
#include "values/script_error.h"

namespace brisvane::host {
namespace {
namespace fs = std::filesystem;

// The index letters and the first administrator, in one transaction.
void AddFirstRows(const std::string& site_db, const std::string& user, const std::string& digest) {
  ado::Connection conn;
  conn.Open("DBQ=" + site_db);
  conn.BeginImmediate();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const Variant value(std::string(1, letter));
    conn.Execute("insert into alphabetical (alphabetical) values (?)", std::span(&value, 1));
  }
  const Variant admin[] = {Variant(user), Variant(digest)};
  conn.Execute("insert into admin (username, password) values (?, ?)", admin);
  conn.Commit();
  conn.Close();
}

}  // namespace

bool CreateSiteDatabases(const std::string& site_root, const std::string& admin_user,
                         const std::string& admin_password, int ansi_code_page,
                         std::string* error) {
  const std::string site_db = (fs::path(site_root) / kSiteDatabase).string();
  const std::string keyword_db = (fs::path(site_root) / kKeywordDatabase).string();
  try {
    fs::create_directories(fs::path(site_db).parent_path());
    CreateDatabaseFile(site_db, SchemaDatabase::kSite);
    CreateDatabaseFile(keyword_db, SchemaDatabase::kKeyword);
    // The digest works on the characters' codes in the site's code page.
    AddFirstRows(
        site_db, admin_user,
        access::md5::DigestWords(access::md5::ConvertToWordArray(admin_password, ansi_code_page)));
  } catch (const ScriptError& e) {
    *error = "cannot create the databases: " + e.description();
    return false;
  } catch (const std::exception& e) {
    *error = std::string("cannot create the databases: ") + e.what();
    return false;
  }
  return true;
}

}  // namespace brisvane::host
