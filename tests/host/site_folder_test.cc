#include "host/site_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include "host/site_path.h"
#include "tests/host/site_files.h"
#include "tests/support/fake_host.h"
#include "tests/support/proc_locks.h"
#include "tests/support/test_database.h"

namespace brisvane::testing {
namespace {
namespace fs = std::filesystem;
using host::SiteFolder;
using Result = SiteFolder::Result;

TEST(SiteFolderTest, OpensOnlyWhatLiesBeneathTheRootAndNoLink) {
  TempDir tmp;
  const std::string root = tmp.path() + "/site";
  WriteSiteFile(root, "admin/a.asp", "a");
  WriteSiteFile(root, "x.log", "log");
  WriteSiteFile(tmp.path(), "secret.txt", "s");
  const std::string db = MakeDatabase(root, "data/other-name.txt", SchemaDatabase::kSite);
  auto held = Connect(db);  // SQLite has it open: refused by its inode
  fs::create_hard_link(db, root + "/admin/copy.gif");
  fs::create_symlink(tmp.path() + "/secret.txt", root + "/out.txt");
  fs::create_symlink("admin/a.asp", root + "/in.asp");  // relative, inside
  fs::create_symlink("admin", root + "/in");
  fs::create_symlink(tmp.path(), root + "/up");
  using Want = SiteFolder::Want;
  const std::tuple<std::string, Want, Result> cases[] = {
      {"admin/a.asp", Want::kFileOrFolder, Result::kOpened},
      {"", Want::kFileOrFolder, Result::kOpened},
      {"admin", Want::kFileOrFolder, Result::kOpened},
      {"admin/", Want::kFileOrFolder, Result::kOpened},
      {"admin", Want::kFolderOnly, Result::kOpened},
      {"x.log", Want::kFolderOnly, Result::kMissing},
      {"admin/a.asp/", Want::kFileOrFolder, Result::kMissing},
      {"missing.asp", Want::kFileOrFolder, Result::kMissing},
      {"data/other-name.txt", Want::kFileOrFolder, Result::kRefused},
      {"admin/copy.gif", Want::kFileOrFolder, Result::kRefused},
      {"in.asp", Want::kFileOrFolder, Result::kRefused},
      {"in/a.asp", Want::kFileOrFolder, Result::kRefused},
      {"out.txt", Want::kFileOrFolder, Result::kRefused},
      {"up/secret.txt", Want::kFileOrFolder, Result::kRefused},
      {"../secret.txt", Want::kFileOrFolder, Result::kOutside},
      {"admin/../../secret.txt", Want::kFileOrFolder, Result::kOutside},
  };
  const std::vector<std::string> locks = LocksOf(db);
  ASSERT_FALSE(locks.empty());
  for (SiteFolder::Walk walk : {SiteFolder::Walk::kBeneath, SiteFolder::Walk::kResolved}) {
    SiteFolder folder(root, walk);
    for (const auto& [path, want, expected] : cases) {
      int fd = -1;
      struct stat st {};
      EXPECT_EQ(folder.Open(path, want, &fd, &st), expected)
          << path << (walk == SiteFolder::Walk::kBeneath ? " beneath" : " resolved");
      if (fd >= 0) close(fd);
    }
  }
  EXPECT_EQ(LocksOf(db), locks);
}

TEST(SitePathTest, RequestPathsAndMappedPaths) {
  const std::pair<std::string, std::string> requests[] = {
      {"/admin/login.asp", "admin/login.asp"},
      {"//admin//x.asp", "admin/x.asp"},
      {"/admin/", "admin/"},
      {"/", ""},
      {"/../x", "!"},
      {"/a/./b", "!"},
      {"/.git/config", "!"},
      {"/a\\b", "!"},
      {"/a\r\nb", "!"},
      {"relative", "!"},
      {"/c:/x", "!"},
  };
  for (const auto& [path, expected] : requests) {
    const auto got = host::SiteRelativePath(path);
    EXPECT_EQ(got ? *got : "!", expected) << path;
  }
  EXPECT_EQ(host::MapSitePath("/s", "admin", "../db/x.db"), "/s/db/x.db");
  EXPECT_EQ(host::MapSitePath("/s", "admin/inc", "body.Fix"), "/s/admin/inc/body.Fix");
  EXPECT_EQ(host::MapSitePath("/s", "admin", "\\list\\a.html"), "/s/list/a.html");
  EXPECT_THROW(host::MapSitePath("/s", "admin", "../../etc/passwd"), ScriptError);
  EXPECT_THROW(host::MapSitePath("/s", "admin", "/../x"), ScriptError);
}

}  // namespace
}  // namespace brisvane::testing
