// The brisvane-host program as a user runs it: what serve says and when,
// init-site's first password, set-password, and --help.
#include <sstream>

#include "tests/host/host_process.h"
#include "tests/host/laid_out_site.h"
#include "tests/support/fixture_web_server.h"

namespace brisvane::testing {
namespace {

constexpr char kPassword[] = "F1rst-pw";

// The lines of a text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class HostCommandTest : public LaidOutSiteFixture {
 protected:
  void SetUp() override { LayOutSite(kPassword); }

  // Whether `password` logs the administrator in, in a new browser.
  bool LogsIn(const std::string& password) {
    LoopbackClient browser = Client();
    const std::string code = NewCode(browser);
    return Text(SendLogIn(browser, password, code)).find("main.asp") != std::string::npos;
  }
};

TEST_F(HostCommandTest, ServeSaysWhereItListensOnlyOnceItListens) {
  {
    HeldPort taken(HeldPort::Mode::kListening);
    ASSERT_NE(taken.port(), 0);
    const std::string port = std::to_string(taken.port());
    HostProcess refused({"serve", "--site", site_, "--port", port});
    EXPECT_EQ(refused.Finish(), 1);
    EXPECT_EQ(refused.err(),
              "brisvane-host: cannot listen on 127.0.0.1:" + port + ": Address already in use\n");
    EXPECT_EQ(refused.out(), "");
  }
  HostProcess host({"serve", "--site", site_, "--port", "0", "--quiet"});
  ASSERT_TRUE(host.WaitForErrorLine("login page: ")) << host.err();
  const std::vector<std::string> lines = Lines(host.err());
  ASSERT_EQ(lines.size(), 2u) << host.err();
  const std::string prefix = "serving " + site_ + " on http://127.0.0.1:";
  ASSERT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
  const std::string port = lines[0].substr(prefix.size(), lines[0].size() - prefix.size() - 1);
  EXPECT_EQ(lines[0], prefix + port + "/");
  EXPECT_EQ(lines[1], "login page: http://127.0.0.1:" + port + "/admin/index.asp");
  LoopbackClient browser(static_cast<uint16_t>(std::stoi(port)));
  EXPECT_EQ(browser.Get("/admin/index.asp").status, 200);
  EXPECT_EQ(host.Finish(SIGTERM), 0) << host.err();
}

TEST_F(HostCommandTest, InitSiteShowsTheFirstPasswordOnceSetApart) {
  const std::string site = tmp_.path() + "/second";
  HostProcess init({"init-site", site});
  ASSERT_EQ(init.Finish(), 0) << init.err();
  const std::string& out = init.out();
  const std::string mark = "      password:  ";
  const size_t at = out.find(mark);
  ASSERT_NE(at, std::string::npos) << out;
  const std::string password = out.substr(at + mark.size(), out.find('\n', at) - at - mark.size());
  EXPECT_EQ(password.size(), 12u);
  EXPECT_EQ(out.find(password), out.rfind(password));
  EXPECT_NE(out.find("      name:      admin\n"), std::string::npos) << out;
  EXPECT_NE(out.find("This password is shown only this once"), std::string::npos) << out;
  EXPECT_NE(out.find("\n\n  ---"), std::string::npos) << "not set apart:\n" << out;
  site_ = site;
  Start();
  EXPECT_TRUE(LogsIn(password));
}

TEST_F(HostCommandTest, SetPasswordGivesANewPasswordTheLoginTakes) {
  HostProcess typed({"set-password", site_, "admin"}, "N3w-pass\n");
  EXPECT_EQ(typed.Finish(), 0) << typed.err();
  EXPECT_FALSE(LogsIn(kPassword));
  EXPECT_TRUE(LogsIn("N3w-pass"));

  WriteSiteFile(tmp_.path(), "new.txt", "Fr0m-file\r\nnot this\n", 65001);
  HostProcess from_file(
      {"set-password", site_, "admin", "--password-file", tmp_.path() + "/new.txt"});
  EXPECT_EQ(from_file.Finish(), 0) << from_file.err();
  EXPECT_TRUE(LogsIn("Fr0m-file"));

  const struct {
    std::vector<std::string> args;
    const char* input;
    const char* error;
  } refused[] = {
      {{"set-password", site_, "nobody"}, "Pa55word\n", "no administrator nobody in "},
      {{"set-password", site_, "admin"}, "two words\n", "must not be empty nor hold spaces"},
      {{"set-password", site_, "admin"}, "", "no password on standard input"},
      {{"set-password", tmp_.path() + "/none", "admin"}, "Pa55word\n", "no site at "},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.error);
    HostProcess p(r.args, r.input);
    EXPECT_EQ(p.Finish(), 1);
    EXPECT_EQ(Lines(p.err()).size(), 1u) << p.err();
    EXPECT_NE(p.err().find(r.error), std::string::npos) << p.err();
  }
  EXPECT_TRUE(LogsIn("Fr0m-file"));
}

TEST(HostHelpTest, ListsEveryOptionWithItsDefaultAndRefusesOthers) {
  HostProcess help({"serve", "--help"});
  ASSERT_EQ(help.Finish(), 0);
  const std::vector<std::string> lines = Lines(help.out());
  const std::pair<const char*, const char*> options[] = {
      {"--site DIR", nullptr},
      {"--bind ADDR", "127.0.0.1"},
      {"--port N", "8080"},
      {"--threads N", "16"},
      {"--code-page N", "936"},
      {"--session-timeout MINUTES", "20"},
      {"--max-body BYTES", "2097152"},
      {"--connections N", "4096"},
      {"--idle-timeout SECONDS", "30"},
      {"--quiet", nullptr},
      {"--max-script-timeout SECONDS", "600"},
      {"--login-failures N", "10"},
      {"--login-window MINUTES", "10"},
      {"--page-workers N", "0"},
      {"--session-queue N", "16"},
      {"--connections-per-address N", "128"},
      {"--header-timeout SECONDS", "30"},
      {"--body-timeout SECONDS", "120"},
      {"--max-sessions N", "100000"},
      {"--max-anonymous-sessions N", "90000"},
      {"--admin-user NAME", "admin"},
      {"--admin-password-file FILE", "a random one, shown once"},
      {"--from DIR", BRISVANE_SOURCE_DIR "/site"},
      {"--password-file FILE", "standard input's first line"},
  };
  for (const auto& [option, default_text] : options) {
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.rfind("  " + std::string(option) + " ", 0) == 0;
    });
    ASSERT_NE(line, lines.end()) << option << " missing from\n" << help.out();
    if (default_text) {
      const std::string end = "(default " + std::string(default_text) + ")";
      EXPECT_EQ(line->substr(line->size() - std::min(line->size(), end.size())), end) << *line;
    }
  }
  HostProcess typo({"serve", "--site", ".", "--prot", "8080"});
  EXPECT_EQ(typo.Finish(), 2);
  EXPECT_EQ(Lines(typo.err()).at(0), "brisvane-host: unknown option --prot");
}

}  // namespace
}  // namespace brisvane::testing
