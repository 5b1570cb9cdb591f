// The rule pages' host pages keep the host-page contract with their class
// (every block called in order, the settings by name), and the static
// forms and lists speak with the pages they lead to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/component.h"
#include "gathering/rule_kinds.h"
#include "tests/support/host_page_contract.h"

namespace brisvane {
namespace {

using testing::AdminPage;
using testing::ExpectCallsEveryBlockInOrder;
using testing::SettingsArguments;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(RuleHostPagesTest, EachPageCallsEveryBlockOfItsClassInOrderWithTheSettings) {
  const std::pair<const char*, int> pages[] = {
      {"gather_list_web_manage.asp", 35},  {"gather_list_web_add.asp", 25},
      {"gather_list_web_add_ok.asp", 31},  {"gather_list_web_edit.asp", 32},
      {"gather_list_web_edit_ok.asp", 33}, {"gather_list_web_ok.asp", 34},
      {"gather_list_web_update.asp", 36},  {"gather_id_web_manage.asp", 38},
      {"gather_id_web_add.asp", 48},       {"gather_id_web_add_ok.asp", 47},
      {"gather_id_web_edit.asp", 49},      {"gather_id_web_edit_ok.asp", 50},
      {"gather_id_web_ok.asp", 42},        {"gather_id_web_update.asp", 41}};
  for (const auto& [file, number] : pages) {
    SCOPED_TRACE(file);
    const std::string page = AdminPage(file);
    EXPECT_EQ(page.rfind("<%@ Class=\"Brisvane.Class" + std::to_string(number) + "\" %>\n", 0), 0u);
    EXPECT_TRUE(Has(page, "<!--#include file=\"../Setup.asp\"-->"));
    EXPECT_TRUE(Has(page, "<% Page.InitFunction1 " + SettingsArguments() + " %>"));
    const PageClass* cls = FindClass(ComponentClasses(), number);
    ASSERT_NE(cls, nullptr);
    EXPECT_NE(cls->page.find(file), std::string::npos);
    ExpectCallsEveryBlockInOrder(page, number, SettingsArguments());
  }
}

TEST(RuleHostPagesTest, TheAddFormsPostEveryFieldOfTheRuleToTheInsertPage) {
  const struct {
    const char* file;
    const char* action;
    const gathering::rules::RuleKind& kind;
  } forms[] = {
      {"gather_list_web_add.asp", "gather_list_web_add_ok.asp", gathering::rules::ListRules()},
      {"gather_id_web_add.asp", "gather_id_web_add_ok.asp", gathering::rules::IdRules()}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form.file);
    const std::string page = AdminPage(form.file);
    EXPECT_TRUE(Has(page, std::string("<form name=\"form\" method=\"post\" action=\"") +
                              form.action + "\" onSubmit=\"return check();\">"));
    EXPECT_TRUE(Has(page, "function check() {"));
    for (const gathering::rules::RuleField& field : form.kind.fields) {
      EXPECT_TRUE(Has(page, "name=\"" + std::string(field.column) + "\"")) << field.column;
    }
    EXPECT_FALSE(Has(page, "name=\"id\""));
  }
}

TEST(RuleHostPagesTest, TheListsDeleteThroughTheirDeletePage) {
  for (const char* kind : {"list", "id"}) {
    SCOPED_TRACE(kind);
    const std::string page = AdminPage(std::string("gather_") + kind + "_web_manage.asp");
    EXPECT_TRUE(Has(page, "function web_delete(id) {"));
    EXPECT_TRUE(Has(page, std::string("location.href = \"gather_") + kind +
                              "_web_ok.asp?action=del&id=\" + id;"));
  }
}

}  // namespace
}  // namespace brisvane
