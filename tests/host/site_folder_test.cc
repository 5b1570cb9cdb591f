#include "host/site_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "host/site_path.h"
#include "tests/host/site_files.h"
#include "tests/support/fake_host.h"

namespace brisvane::testing {
namespace {
namespace fs = std::filesystem;
using host::SiteFolder;
using Result = SiteFolder::Result;

TEST(SiteFolderTest, OpensOnlyWhatLiesBeneathTheRoot) {
  TempDir tmp;
  const std::string root = tmp.path() + "/site";
  WriteSiteFile(root, "admin/a.asp", "a");
  WriteSiteFile(tmp.path(), "secret.txt", "s");
  fs::create_symlink(tmp.path() + "/secret.txt", root + "/out.txt");
  fs::create_symlink("admin/a.asp", root + "/in.asp");  // relative, inside
  fs::create_symlink(tmp.path(), root + "/up");
  const std::pair<std::string, Result> cases[] = {
      {"admin/a.asp", Result::kOpened},
      {"in.asp", Result::kOpened},
      {"", Result::kOpened},
      {"admin", Result::kOpened},
      {"missing.asp", Result::kMissing},
      {"out.txt", Result::kOutside},
      {"up/secret.txt", Result::kOutside},
      {"../secret.txt", Result::kOutside},
      {"admin/../../secret.txt", Result::kOutside},
  };
  for (SiteFolder::Walk walk : {SiteFolder::Walk::kBeneath, SiteFolder::Walk::kResolved}) {
    SiteFolder folder(root, walk);
    for (const auto& [path, expected] : cases) {
      int fd = -1;
      struct stat st {};
      EXPECT_EQ(folder.Open(path, &fd, &st), expected) << path;
      if (fd >= 0) close(fd);
    }
  }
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
