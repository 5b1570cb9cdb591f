// init-site: the laid-out site, its settings, databases and first rows.
#include "host/site_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "access/md5.h"
#include "frame/site_settings.h"
#include "host/host_page_runner.h"
#include "platform/ado.h"
#include "platform/code_page.h"
#include "tests/host/site_files.h"
#include "tests/host/test_pages.h"
#include "tests/support/fake_host.h"
#include "tests/support/files.h"

namespace brisvane::testing {
namespace {
namespace fs = std::filesystem;

class SiteSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source_ = tmp_.path() + "/src";
    target_ = tmp_.path() + "/new-site";
    WriteSiteFile(source_, "admin/index.asp", "<html>管理员登录</html>", 65001);
    WriteSiteFile(source_, "admin/css/style.css", "/* 样式 */", 65001);
    WriteSiteFile(source_, "admin/inc/head.fix", std::string("BM\xd6\xd0\xff\x00", 6), 65001);
    options_.source = source_;
    options_.target = target_;
  }

  // The rows of a query on the new site database, as "a|b" texts.
  std::vector<std::string> Rows(const std::string& sql, const std::vector<std::string>& fields) {
    ado::Connection conn;
    conn.Open("DBQ=" + target_ + "/data/site.db");
    std::vector<std::string> rows;
    auto rs = conn.Execute(sql);
    while (!rs->Eof()) {
      std::string row;
      for (size_t c = 0; c < fields.size(); ++c) row += (c ? "|" : "") + CStr(rs->Value(fields[c]));
      rows.push_back(row);
      rs->MoveNext();
    }
    conn.Close();
    return rows;
  }

  TempDir tmp_;
  std::string source_, target_;
  host::SiteSetupOptions options_;
};

TEST_F(SiteSetupTest, LaysOutTheSiteWithSettingsDatabasesAndFirstRows) {
  WriteSiteFile(tmp_.path(), "pw.txt", "S3cret-pw\nignored\n", 65001);
  // Databases left among the site files are neither read nor copied.
  WriteSiteFile(source_, "data/site.db", "a stray database", 65001);
  WriteSiteFile(source_, "data/old.sqlite", "another", 65001);
  options_.admin_user = "boss";
  options_.admin_password_file = tmp_.path() + "/pw.txt";
  const host::SiteSetupResult r = host::InitSite(options_);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.generated_password, "");
  EXPECT_FALSE(fs::exists(target_ + "/data/old.sqlite"));
  // Text in the ANSI code page; other files byte for byte.
  EXPECT_EQ(ReadFileBytes(target_ + "/admin/index.asp"),
            codepage::Encode("<html>管理员登录</html>", 936));
  EXPECT_EQ(ReadFileBytes(target_ + "/admin/css/style.css"), codepage::Encode("/* 样式 */", 936));
  EXPECT_EQ(ReadFileBytes(target_ + "/admin/inc/head.fix"), std::string("BM\xd6\xd0\xff\x00", 6));
  EXPECT_TRUE(fs::is_directory(target_ + "/list"));

  std::vector<std::string> letters =
      Rows("select alphabetical from alphabetical order by id", {"alphabetical"});
  ASSERT_EQ(letters.size(), 26u);
  EXPECT_EQ(letters.front(), "A");
  EXPECT_EQ(letters.back(), "Z");
  EXPECT_EQ(Rows("select username, password from admin", {"username", "password"}),
            std::vector<std::string>{"boss|" + access::md5::Digest("S3cret-pw")});
  EXPECT_TRUE(fs::exists(target_ + "/data/keyword.db"));
}

TEST_F(SiteSetupTest, SetupAspGivesTheThirteenSettings) {
  ASSERT_TRUE(host::InitSite(options_).ok);
  RegisterProbe();
  std::string call =
      "<%@ Class=\"Test.Probe\" %><!--#include file=\"../Setup.asp\"--><% Page.InitFunction1 ";
  for (size_t i = 0; i < kSiteSettingNames.size(); ++i) {
    call += (i ? ", " : "") + std::string(kSiteSettingNames[i]);
  }
  WriteSiteFile(target_, "admin/settings.asp", call + " %>");
  FakeHost fake(target_);
  host::HostPageRunner runner(target_, 936);
  ASSERT_EQ(runner.Run("admin/settings.asp", fake.context).status, host::RunOutcome::Status::kDone);
  global::ClearLastPageObject();
  EXPECT_EQ(fake.response->body,
            "[args|视频搜索|/|data/site.db|data/save.db|data/keyword.db|1|1|Brisvane_Admin|"
            "keyword|search.asp|0|keyword|search]");
}

TEST_F(SiteSetupTest, DrawsAPasswordWhenNoneIsGiven) {
  const host::SiteSetupResult r = host::InitSite(options_);
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.generated_password.size(), 12u);
  EXPECT_EQ(Rows("select username, password from admin", {"username", "password"}),
            std::vector<std::string>{"admin|" + access::md5::Digest(r.generated_password)});
  EXPECT_NE(host::RandomPassword(), host::RandomPassword());
}

TEST_F(SiteSetupTest, RefusesWhatWouldBreakASiteOrALogin) {
  WriteSiteFile(target_, "keep.txt", "mine", 65001);
  host::SiteSetupResult r = host::InitSite(options_);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("already exists"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(target_ + "/keep.txt"), "mine");
  EXPECT_FALSE(fs::exists(target_ + "/data"));

  options_.target = tmp_.path() + "/other";
  WriteSiteFile(tmp_.path(), "empty.txt", "\n", 65001);
  WriteSiteFile(tmp_.path(), "spaced.txt", "pass word\n", 65001);
  const std::pair<std::string, std::string> bad[] = {
      {"ad min", ""},
      {"o'neil", ""},
      {"admin", tmp_.path() + "/empty.txt"},
      {"admin", tmp_.path() + "/spaced.txt"},
      {"admin", tmp_.path() + "/missing.txt"},
  };
  for (const auto& [user, file] : bad) {
    options_.admin_user = user;
    options_.admin_password_file = file;
    r = host::InitSite(options_);
    EXPECT_FALSE(r.ok) << user << " " << file;
    EXPECT_EQ(r.generated_password, "");
    EXPECT_FALSE(fs::exists(options_.target + "/data")) << user << " " << file;
  }
}

TEST_F(SiteSetupTest, TheRepositorySiteLaysOut) {
  options_.source = std::string(BRISVANE_SOURCE_DIR) + "/site";
  const host::SiteSetupResult r = host::InitSite(options_);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(fs::exists(target_ + "/admin/index.asp"));
  EXPECT_TRUE(fs::exists(target_ + "/Setup.asp"));
}

}  // namespace
}  // namespace brisvane::testing
