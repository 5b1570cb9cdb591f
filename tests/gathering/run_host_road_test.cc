// Gathering runs through the real host-page runner: the repository's host
// pages, a settings page and a rule include in the generated shape, so the
// rule's values travel from the include's Select Case into the first block.
#include <gtest/gtest.h>

#include <fstream>

#include "host/host_page_runner.h"
#include "tests/gathering/run_list_fixture.h"
#include "tests/host/site_files.h"
#include "tests/support/files.h"

namespace brisvane::testing {
namespace {

std::string RepositoryPage(const std::string& file) {
  return ReadFileBytes(std::string(BRISVANE_SOURCE_DIR) + "/site/admin/" + file);
}

// A script string literal of the include: double quotes written twice.
std::string Literal(const std::string& value) {
  std::string out = "\"";
  for (char c : value) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

class GatheringHostRoadTest : public ListGatheringTest {
 protected:
  GatheringHostRoadTest() {
    std::string setup = "<%\r\n";
    const auto settings = Settings();
    for (size_t i = 0; i < kSiteSettingNames.size(); ++i) {
      const Variant& v = settings[i];
      setup += std::string(kSiteSettingNames[i]) + " = " +
               (v.IsString() ? Literal(CStr(v)) : CStr(v)) + "\r\n";
    }
    WriteSiteFile(site_, "Setup.asp", setup + "%>");
    for (const char* page : {"gather_list_db_ok.asp", "gather_list_web_verify.asp",
                             "gather_id_db_ok.asp", "gather_id_web_verify.asp"}) {
      WriteSiteFile(site_, std::string("admin/") + page, RepositoryPage(page));
    }
  }

  // The include as the generator writes it: one block per rule, variables
  // in line order, each value line ending in a blank.
  template <size_t N>
  void WriteInclude(const std::string& file, const std::array<std::string_view, N>& names,
                    const std::string& id, std::map<std::string, std::string> values) {
    std::string text = "<%\r\nSelect Case Request(\"id\")\r\nCase \"" + id + "\" \r\n";
    for (std::string_view name : names) {
      const std::string variable = name == "web" ? "Web" : std::string(name);
      text += variable + "=" + Literal(values[std::string(name)]) + " \r\n";
    }
    WriteSiteFile(site_, "admin/" + file, text + "\r\nEnd Select\r\n%>\r\n");
  }

  host::RunOutcome::Status Run(const std::string& page) {
    const host::RunOutcome outcome = runner_.Run("admin/" + page, host_.context);
    EXPECT_NE(outcome.status, host::RunOutcome::Status::kSyntaxError) << outcome.message;
    EXPECT_NE(outcome.status, host::RunOutcome::Status::kRuntimeError) << outcome.message;
    return outcome.status;
  }

  host::HostPageRunner runner_{site_, 936};
};

TEST_F(GatheringHostRoadTest, AListRunTakesItsRuleFromTheIncludeAndChainsToTheEnd) {
  ServeList({{"10", {{"img.example/1.jpg", "http://v.example/1.html", "One", "First"}}},
             {"20", {{"", "http://v.example/2.html", "Two", "Second"}}}});
  ListRule rule = Rule();
  rule["web"] = "The \"Fixture\" Site";
  WriteInclude("gather_list_web_list.asp", gathering::kListRuleValueNames, "5", rule.values);
  NextRequest({{"ID", "5"}, {"Page_Start", "1"}, {"Page_End", "2"}});
  EXPECT_EQ(Run("gather_list_db_ok.asp"), host::RunOutcome::Status::kDone);
  EXPECT_NE(Body().find("正在采集第 1 页<br>"), std::string::npos) << Body();
  FollowAddress(ReplacedBy());
  EXPECT_EQ(Run("gather_list_db_ok.asp"), host::RunOutcome::Status::kDone);
  EXPECT_NE(Body().find("采集完成！"), std::string::npos) << Body();
  EXPECT_NE(Body().find("</html>"), std::string::npos);

  EXPECT_EQ(CLng(QueryValue(db_, "select count(*) from db")), 2);
  EXPECT_EQ(CStr(QueryValue(db_, "select source from db where url='v.example/2.html'")),
            "The \"Fixture\" Site");
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(GatheringHostRoadTest, TheTestPagesShowTheRuleAndAnUnknownIdGathersNothing) {
  ServeList({{"10", {{"", "http://v.example/1.html", "One", "First"}}}});
  WriteInclude("gather_list_web_list.asp", gathering::kListRuleValueNames, "5", Rule().values);
  NextRequest({{"id", "5"}});
  EXPECT_EQ(Run("gather_list_web_verify.asp"), host::RunOutcome::Status::kDone);
  EXPECT_NE(Body().find("one<br>first<br>http://v.example/1.html<br><br>"), std::string::npos)
      << Body();
  EXPECT_NE(Body().find("测试采集：Fixture Site"), std::string::npos);
  EXPECT_NE(Body().find("value=\"蓝橙舟\""), std::string::npos);
  EXPECT_NE(Body().find("name=\"id\" value=\"5\""), std::string::npos);

  NextRequest({{"id", "6"}});  // no block for this id: every rule value empty
  EXPECT_EQ(Run("gather_list_web_verify.asp"), host::RunOutcome::Status::kDone);
  EXPECT_EQ(Body().find("<br><br>"), std::string::npos) << Body();
  EXPECT_EQ(web_.Requests().size(), 1u);
}

TEST_F(GatheringHostRoadTest, AnIdRunAndTestTakeTheirRuleFromTheIdInclude) {
  web_.Page("/video/3.html", "<h1>Third</h1>");
  ExecSql(db_, "insert into gather_id_web (id, web) values (9, 'Ids')");
  WriteInclude("gather_id_web_list.asp", gathering::kIdRuleValueNames, "9",
               {{"web", "Ids"},
                {"Url", "http://ids.example/"},
                {"Gather_Url", web_.Url("/video/[id].html")},
                {"Charset", "utf-8"},
                {"Error_Html", "gone"},
                {"Title_Start", "<h1>"},
                {"Title_End", "</h1>"}});
  NextRequest({{"id", "9"}, {"Action", "ok"}, {"ID_Start", "3"}, {"ID_End", "3"}});
  EXPECT_EQ(Run("gather_id_web_verify.asp"), host::RunOutcome::Status::kDone);
  EXPECT_NE(Body().find("third<br>third<br>"), std::string::npos) << Body();

  NextRequest({{"ID", "9"}, {"ID_Start", "3"}, {"ID_End", "3"}});
  EXPECT_EQ(Run("gather_id_db_ok.asp"), host::RunOutcome::Status::kDone);
  EXPECT_EQ(CStr(QueryValue(db_, "select range from gather_id_web")), "3 - 3");
  EXPECT_EQ(CStr(QueryValue(db_, "select title from db")), "third");
}

}  // namespace
}  // namespace brisvane::testing
