// The host pages of the keyword and record pages keep the host-page
// contract with their classes, and their static forms send what the pages
// read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/component.h"
#include "tests/support/host_page_contract.h"

namespace brisvane {
namespace {

using testing::AdminPage;
using testing::ExpectCallsEveryBlockInOrder;
using testing::SettingsArguments;

bool Holds(const std::string& page, const std::string& part) {
  return page.find(part) != std::string::npos;
}

TEST(RecordHostPagesTest, EachPageNamesItsClassAndCallsEveryBlockInOrderWithTheSettings) {
  const struct {
    const char* file;
    int class_number;
  } pages[] = {{"keyword_manage.asp", 10}, {"keyword_ok.asp", 11},   {"db_search.asp", 14},
               {"db_ok.asp", 17},          {"db_add.asp", 19},       {"db_edit_ok.asp", 20},
               {"db_manage.asp", 28},      {"db_manage_ok.asp", 29}, {"db_list.asp", 30},
               {"db_add_ok.asp", 39},      {"db_edit.asp", 61}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.file);
    const std::string page = AdminPage(p.file);
    EXPECT_TRUE(Holds(page, "<!--#include file=\"../Setup.asp\"-->"));
    EXPECT_TRUE(Holds(page, "<% Page.InitFunction1 " + SettingsArguments() + " %>"));
    ExpectCallsEveryBlockInOrder(page, p.class_number, SettingsArguments());
  }
}

TEST(RecordHostPagesTest, TheListFormsSendTheTickedIdsAndTheDeleteFunctionsTheirAction) {
  const std::string keywords = AdminPage("keyword_manage.asp");
  EXPECT_TRUE(Holds(keywords, "action=\"keyword_ok.asp\""));
  EXPECT_TRUE(Holds(keywords, "<input type=\"hidden\" name=\"action\" value=\"alldel\">"));
  EXPECT_TRUE(Holds(keywords, "function keyword_delete(id)"));
  EXPECT_TRUE(Holds(keywords, "\"keyword_ok.asp?action=del&id=\" + id"));
  EXPECT_TRUE(Holds(keywords, "name=\"keyword\" size=\"30\" value=\"<% Page.InitFunction4 %>\""));
  for (const char* file : {"db_list.asp", "db_search.asp"}) {
    SCOPED_TRACE(file);
    const std::string page = AdminPage(file);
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
  const std::string add = AdminPage("db_add.asp");
  EXPECT_TRUE(Holds(add, "method=\"post\" action=\"db_add_ok.asp\""));
  for (const char* field : {"title", "content", "url", "source", "source_url"}) {
    EXPECT_TRUE(Holds(add, std::string("name=\"") + field + "\"")) << field;
  }
  const std::string purge = AdminPage("db_manage.asp");
  EXPECT_TRUE(Holds(purge, "href=\"db_manage_ok.asp?action=del\""));
  EXPECT_TRUE(Holds(purge, "method=\"get\" action=\"db_manage_ok.asp\""));
  EXPECT_TRUE(Holds(purge, "<input type=\"hidden\" name=\"action\" value=\"del_url\">"));
  EXPECT_TRUE(Holds(purge, "name=\"url\""));
}

}  // namespace
}  // namespace brisvane
