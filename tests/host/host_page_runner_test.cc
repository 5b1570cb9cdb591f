#include "host/host_page_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frame/global.h"
#include "tests/host/site_files.h"
#include "tests/host/test_pages.h"
#include "tests/support/fake_host.h"

namespace brisvane::testing {
namespace {

using host::HostPageRunner;
using host::RunOutcome;
using Status = RunOutcome::Status;

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterProbe();
    site_ = tmp_.path() + "/site";
    std::filesystem::create_directories(site_ + "/admin");
  }
  void TearDown() override { global::ClearLastPageObject(); }

  void Page(const std::string& relative, const std::string& text) {
    WriteSiteFile(site_, relative, text);
  }
  RunOutcome Run(const std::string& relative) {
    host_.NextRequest();
    return runner_.Run(relative, host_.context);
  }

  TempDir tmp_;
  std::string site_;
  FakeHost host_{tmp_.path() + "/site"};
  HostPageRunner runner_{tmp_.path() + "/site", 936};
};

TEST_F(RunnerTest, KeepsTheContractWithSettingsFromTheIncludedSetup) {
  Page("Setup.asp",
       "<%\r\nWeb=\"a \"\"quoted\"\" word\" & vbCrLf & \"x\"\r\nDB=\"data/site.db\"\r\n"
       "N = 12 : Neg = -3 ' comment\r\n%>");
  Page("admin/a.asp",
       "<%@ Class=\"Test.Probe\" %>\r\n<!--#include file=\"../Setup.asp\"-->\r\n"
       "<% Page.DB = DB\r\nPage.InitFunction1 Web, N, _\r\n   Neg %><p>between</p>"
       "<% Call Page.InitFunction2() %><i>after</i>");
  const RunOutcome out = Run("admin/a.asp");
  ASSERT_EQ(out.status, Status::kDone) << out.message;
  EXPECT_EQ(host_.response->body,
            "\r\n\r\n[args|a \"quoted\" word\r\nx|12|-3]<p>between</p>"
            "[props|a \"quoted\" word\r\nx|12|-3|data/site.db]<i>after</i>");
  // The runner let go of the object; the thread's module state holds it.
  EXPECT_EQ(global::LastPageObject().use_count(), 2);
}

TEST_F(RunnerTest, SelectCaseOnRequestValue) {
  Page("admin/s.asp",
       "<%@ Class=\"Test.Probe\" %><% Select Case Request(\"id\")\r\n"
       "Case \"1\", \"2\" %>one or two<%\r\nCase \"7\"\r\nPage.InitFunction1 \"seven\"\r\n"
       "Case Else %>other<% End Select %>.");
  const std::pair<std::string, std::string> cases[] = {
      {"1", "one or two."}, {"2", "one or two."}, {"7", "[args|seven]."},
      {"", "other."},       {"07", "other."},
  };
  for (const auto& [id, expected] : cases) {
    host_.NextRequest();
    if (!id.empty()) host_.request->query.Add("ID", id);
    const RunOutcome out = runner_.Run("admin/s.asp", host_.context);
    ASSERT_EQ(out.status, Status::kDone) << out.message;
    EXPECT_EQ(host_.response->body, expected) << "id=" << id;
  }
}

TEST_F(RunnerTest, StopsAtTheEndOfResponse) {
  Page("admin/e.asp",
       "<%@ Class=\"Test.Probe\" %>a<% Page.InitFunction6 %>b<% Page.InitFunction2 %>");
  const RunOutcome out = Run("admin/e.asp");
  EXPECT_EQ(out.status, Status::kEnded);
  EXPECT_EQ(host_.response->body, "a[end]");
}

TEST_F(RunnerTest, TrappedBlockFailureLetsThePageGoOn) {
  Page("admin/f.asp", "<%@ Class=\"Test.Probe\" %><% Page.InitFunction7 %>on");
  EXPECT_EQ(Run("admin/f.asp").status, Status::kDone);
  EXPECT_EQ(host_.response->body, "on");
  ASSERT_EQ(tmp_.LogLines().size(), 1u);
  EXPECT_NE(tmp_.LogLines()[0].find("\\admin\\probe.asp, InitFunction7: probe failure"),
            std::string::npos);
}

TEST_F(RunnerTest, SyntaxErrorsNameFileAndLine) {
  Page("admin/inc.asp", "x\r\n<% A = \"open %>");
  const std::pair<std::string, std::string> cases[] = {
      {"<%\r\nA = \"open\r\n%>", "admin/t.asp, line 2: Unterminated string constant"},
      {"<% Select Case Request(\"a\")\r\nCase \"1\"\r\n%>",
       "admin/t.asp, line 3: Expected 'End Select'"},
      {"\r\n\r\n<% Response.Write \"x\" %>", "admin/t.asp, line 3: Statement not supported"},
      {"<%= A %>", "admin/t.asp, line 1: '<%=' is not supported"},
      {"<% A = 1", "admin/t.asp, line 1: Expected '%>'"},
      {"<!--#include file=\"missing.asp\"-->", "admin/t.asp, line 1: Include file not found"},
      {"<!--#include file=\"../../x.asp\"-->", "admin/t.asp, line 1: Include file outside"},
      {"<%@ Class=\"A\" %><%@ Class=\"B\" %>", "admin/t.asp, line 1: A second page directive"},
      {"<%@ Codepage=\"65001\" %>", "admin/t.asp, line 1: Unknown directive attribute"},
      {"a\r\n<!--#include file=\"inc.asp\"-->", "admin/inc.asp, line 2: Unterminated string"},
      {"<% Page.InitFunction1 ( %>", "admin/t.asp, line 1: Expected ')'"},
      {"<% Page.InitFunction1 , %>", "admin/t.asp, line 1: Expected expression"},
      {"<% A = B C %>", "admin/t.asp, line 1: Expected end of statement"},
  };
  for (const auto& [text, expected] : cases) {
    Page("admin/t.asp", text);
    const RunOutcome out = Run("admin/t.asp");
    EXPECT_EQ(out.status, Status::kSyntaxError) << text;
    EXPECT_EQ(out.message.rfind(expected, 0), 0u) << text << " gave " << out.message;
    EXPECT_EQ(host_.response->body, "") << text;
  }
}

TEST_F(RunnerTest, RuntimeErrorsOfTheHostPageStopIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"<%@ Class=\"Test.Probe\" %>a\r\n<% Page.InitFunction99 %>b", "line 2: Object doesn't"},
      {"<%@ Class=\"Test.Probe\" %><% Page.Nope = 1 %>", "line 1: Object doesn't"},
      {"<% Page.InitFunction1 %>", "line 1: Object required"},
      {"<%@ Class=\"No.Such\" %>x", "line 1: Cannot create No.Such"},
  };
  for (const auto& [text, expected] : cases) {
    Page("admin/r.asp", text);
    const RunOutcome out = Run("admin/r.asp");
    EXPECT_EQ(out.status, Status::kRuntimeError) << text;
    EXPECT_NE(out.message.find(expected), std::string::npos) << out.message;
    EXPECT_EQ(host_.response->body.find('b'), std::string::npos);
  }
}

TEST_F(RunnerTest, ReadsFilesInTheAnsiCodePageAndSeesChanges) {
  Page("Setup.asp", "<% Title = \"蓝橙舟视频\" %>");
  Page("admin/t.asp",
       "<%@ Class=\"Test.Probe\" %><!--#include file=\"../Setup.asp\"-->中文<%\r\n"
       "Page.InitFunction1 Title %>");
  ASSERT_EQ(Run("admin/t.asp").status, Status::kDone);
  EXPECT_EQ(host_.response->body, "中文[args|蓝橙舟视频]");
  // A changed include is read again at the next request.
  Page("Setup.asp", "<% Title = \"新的标题，更长\" %>");
  ASSERT_EQ(Run("admin/t.asp").status, Status::kDone);
  EXPECT_EQ(host_.response->body, "中文[args|新的标题，更长]");
}

TEST_F(RunnerTest, ArgumentsArePassedByReference) {
  // Block 1 copies its arguments; a variable passed keeps its value, and a
  // later change of the variable does not reach the property.
  Page("admin/v.asp",
       "<%@ Class=\"Test.Probe\" %><% X = \"one\"\r\nPage.InitFunction1 X, (X), \"lit\"\r\n"
       "X = \"two\"\r\nPage.InitFunction2 %>");
  ASSERT_EQ(Run("admin/v.asp").status, Status::kDone);
  EXPECT_EQ(host_.response->body, "[args|one|one|lit][props|one|one|lit|]");
}

}  // namespace
}  // namespace brisvane::testing
