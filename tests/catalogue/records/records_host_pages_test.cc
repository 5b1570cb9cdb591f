// The host pages of the keyword and record pages keep the host-page
// contract with their classes, and their static forms send what the pages
// read.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "component/component.h"
#include "runtime/site_settings.h"

namespace brisvane {
namespace {

std::string ReadHostPage(const std::string& file) {
  std::ifstream in(std::string(BRISVANE_SOURCE_DIR) + "/site/admin/" + file, std::ios::binary);
  EXPECT_TRUE(in.good()) << file;
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

bool Holds(const std::string& page, const std::string& part) {
  return page.find(part) != std::string::npos;
}

// The numbers of the blocks called, in page order.
std::vector<int> BlockCalls(const std::string& page) {
  std::vector<int> calls;
  const std::string mark = "<% Page.InitFunction";
  for (size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) {
    calls.push_back(std::stoi(page.substr(at + mark.size())));
  }
  return calls;
}

TEST(RecordHostPagesTest, EachPageNamesItsClassAndCallsEveryBlockInOrderWithTheSettings) {
  const struct {
    const char* file;
    int class_number;
  } pages[] = {{"keyword_manage.asp", 10}, {"keyword_ok.asp", 11},   {"db_search.asp", 14},
               {"db_ok.asp", 17},          {"db_add.asp", 19},       {"db_edit_ok.asp", 20},
               {"db_manage.asp", 28},      {"db_manage_ok.asp", 29}, {"db_list.asp", 30},
               {"db_add_ok.asp", 39},      {"db_edit.asp", 61}};
  std::string settings;
  for (std::string_view name : kSiteSettingNames) {
    settings += (settings.empty() ? "" : ", ") + std::string(name);
  }
  for (const auto& p : pages) {
    SCOPED_TRACE(p.file);
    const std::string page = ReadHostPage(p.file);
    EXPECT_EQ(page.find("<%@ Class=\"Brisvane.Class" + std::to_string(p.class_number) + "\" %>"),
              0u);
    EXPECT_TRUE(Holds(page, "<!--#include file=\"../Setup.asp\"-->"));
    EXPECT_TRUE(Holds(page, "<% Page.InitFunction1 " + settings + " %>"));
    const PageClass* cls = FindClass(ComponentClasses(), p.class_number);
    ASSERT_NE(cls, nullptr);
    std::vector<int> expected;
    for (size_t n = 1; n <= cls->blocks.size(); ++n) expected.push_back(static_cast<int>(n));
    EXPECT_EQ(BlockCalls(page), expected);
    for (const BlockSpec& block : cls->blocks) EXPECT_NE(block.fn, nullptr);
  }
}

TEST(RecordHostPagesTest, TheListFormsSendTheTickedIdsAndTheDeleteFunctionsTheirAction) {
  const std::string keywords = ReadHostPage("keyword_manage.asp");
  EXPECT_TRUE(Holds(keywords, "action=\"keyword_ok.asp\""));
  EXPECT_TRUE(Holds(keywords, "<input type=\"hidden\" name=\"action\" value=\"alldel\">"));
  EXPECT_TRUE(Holds(keywords, "function keyword_delete(id)"));
  EXPECT_TRUE(Holds(keywords, "\"keyword_ok.asp?action=del&id=\" + id"));
  EXPECT_TRUE(Holds(keywords, "name=\"keyword\" size=\"30\" value=\"<% Page.InitFunction4 %>\""));
  for (const char* file : {"db_list.asp", "db_search.asp"}) {
    SCOPED_TRACE(file);
    const std::string page = ReadHostPage(file);
    EXPECT_TRUE(Holds(page, "method=\"get\" action=\"db_ok.asp\""));
    EXPECT_TRUE(Holds(page, "<input type=\"hidden\" name=\"action\" value=\"alldel\">"));
    EXPECT_TRUE(Holds(page, "\"db_ok.asp?action=del&id=\" + id"));
    EXPECT_TRUE(Holds(page, "action=\"db_search.asp\""));
    for (const char* field : {"value=\"title\"", "value=\"content\"", "value=\"url\""}) {
      EXPECT_TRUE(Holds(page, field)) << field;
    }
  }
}

TEST(RecordHostPagesTest, TheAddAndPurgeFormsSendTheFieldsThePagesRead) {
  const std::string add = ReadHostPage("db_add.asp");
  EXPECT_TRUE(Holds(add, "method=\"post\" action=\"db_add_ok.asp\""));
  for (const char* field : {"title", "content", "url", "source", "source_url"}) {
    EXPECT_TRUE(Holds(add, std::string("name=\"") + field + "\"")) << field;
  }
  const std::string purge = ReadHostPage("db_manage.asp");
  EXPECT_TRUE(Holds(purge, "href=\"db_manage_ok.asp?action=del\""));
  EXPECT_TRUE(Holds(purge, "method=\"get\" action=\"db_manage_ok.asp\""));
  EXPECT_TRUE(Holds(purge, "<input type=\"hidden\" name=\"action\" value=\"del_url\">"));
  EXPECT_TRUE(Holds(purge, "name=\"url\""));
}

}  // namespace
}  // namespace brisvane
