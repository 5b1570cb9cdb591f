// The generated include read back by the host's own host-page reader and
// parser: the selection has one branch per rule, each branch holds nothing
// but assignments, and each assignment gives back the saved text exactly,
// whatever quotes, line breaks or script delimiters it holds.
#include <fstream>
#include <map>
#include <string>

#include "host/host_page_parser.h"
#include "host/host_page_source.h"
#include "host/site_setup.h"
#include "platform/code_page.h"
#include "tests/gathering/rule_fixture.h"

namespace brisvane::testing {
namespace {

// The variables each branch of the include's selection assigns.
std::map<std::string, std::map<std::string, std::string>> Branches(const host::HostPage& page) {
  std::map<std::string, std::map<std::string, std::string>> branches;
  for (const host::Statement& s : page.body) {
    if (s.kind == host::Statement::Kind::kText) continue;
    EXPECT_EQ(s.kind, host::Statement::Kind::kSelect);
    for (const host::CaseClause& clause : s.cases) {
      EXPECT_EQ(clause.labels.size(), 1u);
      const std::string label = CStr(clause.labels[0][0].literal);
      for (const host::Statement& a : clause.body) {
        EXPECT_EQ(a.kind, host::Statement::Kind::kAssign) << label;
        std::string value;
        for (const host::Term& term : a.value) {
          EXPECT_EQ(term.kind, host::Term::Kind::kLiteral) << label;
          value += CStr(term.literal);
        }
        branches[label][a.name] = value;
      }
    }
  }
  return branches;
}

TEST_F(RulePageTest, TheHostReadsBackEverySavedValueExactly) {
  std::ifstream in(std::string(BRISVANE_SOURCE_DIR) +
                   "/site/admin/template/gather_id_web_template.asp");
  std::ofstream(site_ + "/admin/template/gather_id_web_template.asp", std::ios::binary)
      << in.rdbuf();
  const std::string hostile[] = {
      "a\"b",
      "x\" : Page.DB = \"y",
      "<% Page.InitFunction2 %>",
      "50%>",
      "line1\r\nline2\rline3\nend",
      "<!--#include file=\"../Setup.asp\"-->",
      "中文 ' Rem",
      "",
  };
  for (const std::string& value : hostile) {
    NextRequest();
    Post({{"web", value},
          {"url", "u"},
          {"gather_url", "g"},
          {"charset", "gb2312"},
          {"error_html", value},
          {"title_start", value},
          {"title_end", "t"},
          {"content_start", value},
          {"content_end", ""}});
    ASSERT_EQ(RunPage(47), 0) << value;
  }
  NextRequest();
  ASSERT_EQ(RunPage(41), 0);
  ASSERT_TRUE(dir_.LogLines().empty());

  const auto source =
      host::ReadHostPageSource(site_, "admin/gather_id_web_list.asp", codepage::AnsiCodePage());
  const auto branches = Branches(host::ParseHostPage(source));
  ASSERT_EQ(branches.size(), std::size(hostile));
  for (size_t i = 0; i < std::size(hostile); ++i) {
    SCOPED_TRACE(hostile[i]);
    const auto& vars = branches.at(std::to_string(i + 1));
    EXPECT_EQ(vars.size(), 9u);
    for (const char* name : {"Web", "Error_Html", "Title_Start", "Content_Start"}) {
      EXPECT_EQ(vars.at(name), hostile[i]) << name;
    }
    EXPECT_EQ(vars.at("Content_End"), "");
  }
}

}  // namespace
}  // namespace brisvane::testing

namespace brisvane::testing {
namespace {

// Laid out by init-site, every host page of the rules and both starting
// includes read and parse as host pages, with their settings included.
TEST(RuleHostPagesParseTest, TheLaidOutRulePagesParse) {
  TempDir tmp;
  host::SiteSetupOptions options;
  options.source = std::string(BRISVANE_SOURCE_DIR) + "/site";
  options.target = tmp.path() + "/site";
  const host::SiteSetupResult r = host::InitSite(options);
  ASSERT_TRUE(r.ok) << r.error;
  for (const char* kind : {"list", "id"}) {
    for (const char* page :
         {"manage", "add", "add_ok", "edit", "edit_ok", "ok", "update", "list"}) {
      const std::string file = std::string("admin/gather_") + kind + "_web_" + page + ".asp";
      SCOPED_TRACE(file);
      try {
        const auto source = host::ReadHostPageSource(options.target, file, options.ansi_code_page);
        const host::HostPage parsed = host::ParseHostPage(source);
        EXPECT_EQ(parsed.prog_id.empty(), std::string(page) == "list");
      } catch (const host::HostPageSyntaxError& e) {
        ADD_FAILURE() << e.Describe();
      }
    }
  }
}

}  // namespace
}  // namespace brisvane::testing
