// The rule include files: the literal each value is written as, the blocks
// of both kinds, and the generator pages over a real template and table.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gathering/rule_include_text.h"
#include "gathering/rule_kinds.h"
#include "platform/code_page.h"
#include "tests/gathering/rule_fixture.h"

namespace brisvane::testing {
namespace {

namespace fs = std::filesystem;
using gathering::rules::IncludeLiteral;

TEST(RuleIncludeTextTest, AValueCannotEndItsLiteralOrTheScriptBlock) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "\"\""},
      {"<a href=\"\"", "\"<a href=\"\"\""},
      {"a\r\nb", "\"a\" & vbCrLf & \"b\""},
      {"a\rb\n", "\"a\" & vbCr & \"b\" & vbLf & \"\""},
      {"x%>y", "\"x%\" & \">y\""},
      {"%%>>", "\"%%\" & \">>\""},
      {"<%=a%>", "\"<%=a%\" & \">\""},
  };
  for (const auto& [value, literal] : cases) {
    EXPECT_EQ(IncludeLiteral(value), literal) << value;
  }
}

TEST(RuleIncludeTextTest, StoredDoubledTextIsWrittenAsStoredAndAStrayQuoteIsDoubled) {
  const gathering::rules::RuleField typed = {"web", "Web", gathering::rules::Stored::kAsTyped};
  const gathering::rules::RuleField doubled = {"title_start", "Title_Start",
                                               gathering::rules::Stored::kDoubled};
  EXPECT_EQ(gathering::rules::DoubledValue(typed, Variant("a\"b")), "a\"\"b");
  EXPECT_EQ(gathering::rules::DoubledValue(doubled, Variant("a\"\"b")), "a\"\"b");
  // Written by anything but the save pages: an odd quote still cannot end
  // the literal and add a statement.
  EXPECT_EQ(gathering::rules::DoubledValue(doubled, Variant("a\":Page.DB=\"x")),
            "a\"\":Page.DB=\"\"x");
  EXPECT_EQ(gathering::rules::DoubledValue(doubled, Variant("\"\"\"")), "\"\"\"\"");
  EXPECT_EQ(gathering::rules::DoubledValue(doubled, Variant::Null()), "");
}

class RuleIncludePageTest : public RulePageTest {
 protected:
  void WriteTemplate(const std::string& file, const std::string& text) {
    std::ofstream(site_ + "/admin/template/" + file, std::ios::binary) << text;
  }
  std::string ReadAdmin(const std::string& file) {
    std::ifstream in(site_ + "/admin/" + file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Exists(const std::string& file) { return fs::exists(site_ + "/admin/" + file); }
};

TEST_F(RuleIncludePageTest, AListRuleBecomesA22LineBlock) {
  WriteTemplate("gather_list_web_template.asp",
                "<%\r\nSelect Case Request(\"id\")\r\n[qsearch]gather_web_list[/qsearch]\r\nEnd "
                "Select\r\n%>");
  ExecSql(db_,
          "insert into gather_list_web (id, web, url, gather_url, next_page, charset, "
          "error_html, cyc_border, cyc_border_sn, image_start, image_end, url_start, url_end, "
          "url_filtration, v_url, title_start, title_end, title_filtration, content_start, "
          "content_end, content_filtration) values (7, 'A \"x\"', 'http://a/', "
          "'http://a/?k=[keyword]', '1', 'gb2312', 'none', '<li>', '1', NULL, '', "
          "'<a href=\"\"', '\"\">', NULL, NULL, '<b>\r\n', '</b>', NULL, NULL, NULL, NULL)");
  ASSERT_EQ(RunPage(36), 0);
  EXPECT_EQ(Body(), "");
  const std::string block =
      "Case \"7\" \r\n"
      "Web=\"A \"\"x\"\"\" \r\n"
      "Url=\"http://a/\" \r\n"
      "Gather_Url=\"http://a/?k=[keyword]\" \r\n"
      "Next_Page=\"1\" \r\n"
      "Charset=\"gb2312\" \r\n"
      "Error_Html=\"none\" \r\n"
      "Cyc_Border=\"<li>\" \r\n"
      "Cyc_Border_SN=\"1\" \r\n"
      "Image_Start=\"\" \r\n"
      "Image_End=\"\" \r\n"
      "Url_Start=\"<a href=\"\"\" \r\n"
      "Url_End=\"\"\">\" \r\n"
      "Url_Filtration=\"\" \r\n"
      "V_Url=\"\" \r\n"
      "Title_Start=\"<b>\" & vbCrLf & \"\" \r\n"
      "Title_End=\"</b>\" \r\n"
      "Title_Filtration=\"\" \r\n"
      "Content_Start=\"\" \r\n"
      "Content_End=\"\" \r\n"
      "Content_Filtration=\"\" \r\n"
      "\r\n";
  EXPECT_EQ(ReadAdmin("gather_list_web_list.asp"),
            "<%\r\nSelect Case Request(\"id\")\r\n" + block + "\r\nEnd Select\r\n%>\r\n");
  EXPECT_EQ(host_.server->script_timeout, 9000);
  EXPECT_EQ(page_->Prop("conn").AsObject(), nullptr);
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(RuleIncludePageTest, AnIdRuleBecomesAn11LineBlockWithoutItsRangeInTableOrder) {
  WriteTemplate("gather_id_web_template.asp", "[qsearch]gather_web_list[/qsearch]");
  ExecSql(db_,
          "insert into gather_id_web (id, web, url, gather_url, charset, error_html, "
          "title_start, title_end, content_start, content_end, range) values "
          "(10, 'Ten', 'u', 'g/[id]', 'utf-8', 'e', 'ts', 'te', NULL, 'ce', '1 - 5'), "
          "(3, 'Three', 'u', 'g', 'big5', 'e', 't', 't', 'c', NULL, '')");
  ASSERT_EQ(RunPage(41), 0);
  const std::string include = ReadAdmin("gather_id_web_list.asp");
  const std::string ten =
      "Case \"10\" \r\nWeb=\"Ten\" \r\nUrl=\"u\" \r\nGather_Url=\"g/[id]\" \r\n"
      "Charset=\"utf-8\" \r\nError_Html=\"e\" \r\nTitle_Start=\"ts\" \r\nTitle_End=\"te\" \r\n"
      "Content_Start=\"\" \r\nContent_End=\"ce\" \r\n\r\n";
  const std::string three =
      "Case \"3\" \r\nWeb=\"Three\" \r\nUrl=\"u\" \r\nGather_Url=\"g\" \r\n"
      "Charset=\"big5\" \r\nError_Html=\"e\" \r\nTitle_Start=\"t\" \r\nTitle_End=\"t\" \r\n"
      "Content_Start=\"c\" \r\nContent_End=\"\" \r\n\r\n";
  // The blocks follow the rows in the order the table gives them.
  auto rs = Connect(db_)->Execute("select id from gather_id_web");
  const bool ten_first = CStr(rs->Value("id")) == "10";
  EXPECT_EQ(include, (ten_first ? ten + three : three + ten) + "\r\n");
}

TEST_F(RuleIncludePageTest, ThePlaceholderIsReplacedWhereverItStandsInExactCase) {
  ExecSql(db_, "insert into gather_id_web (web) values ('w')");
  const std::pair<std::string, std::string> cases[] = {
      {"no rules here", "no rules here\r\n"},
      {"A[qsearch]gather_web_list[/qsearch]B[qsearch]gather_web_list[/qsearch]", "A#B#\r\n"},
      {"[QSEARCH]gather_web_list[/QSEARCH]", "[QSEARCH]gather_web_list[/QSEARCH]\r\n"},
  };
  const std::string block =
      "Case \"1\" \r\nWeb=\"w\" \r\nUrl=\"\" \r\nGather_Url=\"\" \r\nCharset=\"\" \r\n"
      "Error_Html=\"\" \r\nTitle_Start=\"\" \r\nTitle_End=\"\" \r\nContent_Start=\"\" \r\n"
      "Content_End=\"\" \r\n\r\n";
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    NextRequest();
    WriteTemplate("gather_id_web_template.asp", text);
    ASSERT_EQ(RunPage(41), 0);
    std::string want = expected;
    for (size_t at = want.find('#'); at != std::string::npos; at = want.find('#')) {
      want.replace(at, 1, block);
    }
    EXPECT_EQ(ReadAdmin("gather_id_web_list.asp"), want);
  }
}

TEST_F(RuleIncludePageTest, AnEmptyTableOrAMissingTemplateLeavesTheIncludeAlone) {
  WriteTemplate("gather_list_web_template.asp", "[qsearch]gather_web_list[/qsearch]");
  ASSERT_EQ(RunPage(36), 0);
  EXPECT_FALSE(Exists("gather_list_web_list.asp"));
  EXPECT_TRUE(dir_.LogLines().empty());

  std::ofstream(site_ + "/admin/gather_list_web_list.asp") << "previous";
  ExecSql(db_, "insert into gather_list_web (web) values ('w')");
  fs::remove(site_ + "/admin/template/gather_list_web_template.asp");
  NextRequest();
  ASSERT_EQ(RunPage(36), 0);
  EXPECT_EQ(Body(), "");
  EXPECT_EQ(ReadAdmin("gather_list_web_list.asp"), "previous");
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\\admin\\gather_list_web_update.asp, InitFunction3: "),
            std::string::npos);
}

TEST_F(RuleIncludePageTest, TheIncludeIsWrittenInTheAnsiCodePage) {
  WriteTemplate("gather_list_web_template.asp", "[qsearch]gather_web_list[/qsearch]");
  ExecSql(db_, "insert into gather_list_web (web) values ('中文')");
  ASSERT_EQ(RunPage(36), 0);
  const std::string bytes = ReadAdmin("gather_list_web_list.asp");
  EXPECT_NE(bytes.find("Web=\"" + codepage::Encode("中文", codepage::kGbk) + "\" "),
            std::string::npos);
}

TEST_F(RuleIncludePageTest, ARuleTheCodePageCannotHoldIsLeftOutAndLogged) {
  WriteTemplate("gather_list_web_template.asp", "[qsearch]gather_web_list[/qsearch]");
  ExecSql(db_,
          "insert into gather_list_web (web, title_start) values ('ok', 't'), "
          "('bad', '\xF0\x9F\x98\x80')");
  ASSERT_EQ(RunPage(36), 0);
  const std::string include = ReadAdmin("gather_list_web_list.asp");
  EXPECT_NE(include.find("Case \"1\" "), std::string::npos);
  EXPECT_EQ(include.find("Case \"2\" "), std::string::npos);
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("rule 2 left out of gather_list_web_list.asp"), std::string::npos);
}

TEST_F(RuleIncludePageTest, ADeletedRuleStaysInTheIncludeUntilTheNextSave) {
  for (const char* file : {"gather_list_web_template.asp", "gather_id_web_template.asp"}) {
    std::ifstream in(std::string(BRISVANE_SOURCE_DIR) + "/site/admin/template/" + file,
                     std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    WriteTemplate(file, s.str());
  }
  ExecSql(db_, "insert into gather_list_web (web) values ('a'), ('b')");
  ASSERT_EQ(RunPage(36), 0);
  NextRequest();
  Query({{"action", "del"}, {"id", "1"}});
  ASSERT_EQ(RunPage(34), 0);
  EXPECT_NE(ReadAdmin("gather_list_web_list.asp").find("Case \"1\" "), std::string::npos);
  NextRequest();
  ASSERT_EQ(RunPage(36), 0);
  EXPECT_EQ(ReadAdmin("gather_list_web_list.asp").find("Case \"1\" "), std::string::npos);
}

// The include a new site starts with is the template without any rule.
TEST(RuleIncludeTextTest, TheShippedIncludesAreTheTemplatesWithoutRules) {
  for (const char* kind : {"list", "id"}) {
    SCOPED_TRACE(kind);
    auto read = [](const std::string& relative) {
      std::ifstream in(std::string(BRISVANE_SOURCE_DIR) + "/site/admin/" + relative,
                       std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      return s.str();
    };
    const std::string name = std::string("gather_") + kind + "_web";
    const std::string templ = read("template/" + name + "_template.asp");
    ASSERT_NE(templ.find(gathering::rules::kRulesPlaceholder), std::string::npos);
    EXPECT_EQ(read(name + "_list.asp"), gathering::rules::FillTemplate(templ, ""));
  }
}

}  // namespace
}  // namespace brisvane::testing
