// The access area's host pages keep the host-page contract with the class
// they name: the right class, its blocks called in order and all of them,
// the thirteen settings by name, and forms that post the fields the pages
// read.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "component/component.h"
#include "tests/support/host_page_contract.h"

namespace brisvane {
namespace {

using testing::AdminPage;
using testing::ExpectCallsEveryBlockInOrder;
using testing::SettingsArguments;

TEST(AccessHostPagesTest, EachPageCallsEveryBlockOfItsClassInOrder) {
  const struct {
    const char* file;
    int class_number;
  } pages[] = {{"inc/code.asp", 1},      {"login.asp", 18}, {"login_out.asp", 59},
               {"login_verify.asp", 64}, {"main.asp", 64},  {"menu.asp", 64},
               {"desktop.asp", 12},      {"admin.asp", 40}, {"admin_ok.asp", 13}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.file);
    const std::string page = AdminPage(p.file);
    const PageClass* cls = FindClass(ComponentClasses(), p.class_number);
    ASSERT_NE(cls, nullptr);
    const bool takes_settings = cls->PropertyIndex("WebSite_Title") == 0;
    ExpectCallsEveryBlockInOrder(page, p.class_number, takes_settings ? SettingsArguments() : "");
    if (takes_settings || p.class_number == 64) {
      EXPECT_NE(page.find("<!--#include file=\"../Setup.asp\"-->"), std::string::npos) << p.file;
    }
    if (p.class_number == 64) {
      EXPECT_LT(page.find("<% Page.Admin_Session = Admin_Session %>"),
                page.find("Page.InitFunction1"))
          << p.file;
    }
  }
}

TEST(AccessHostPagesTest, TheImagePageWritesNothingOfItsOwn) {
  EXPECT_EQ(AdminPage("inc/code.asp"), "<%@ Class=\"Brisvane.Class1\" %><% Page.InitFunction1 %>");
}

TEST(AccessHostPagesTest, FormsPostTheFieldsThePagesRead) {
  const std::string login = AdminPage("index.asp");
  EXPECT_NE(login.find("action=\"login.asp\""), std::string::npos);
  EXPECT_NE(login.find("method=\"post\""), std::string::npos);
  for (const char* field : {"username", "password", "verifyid"}) {
    EXPECT_NE(login.find(std::string("name=\"") + field + "\""), std::string::npos) << field;
  }
  EXPECT_NE(login.find("src=\"inc/code.asp\""), std::string::npos);

  const std::string account = AdminPage("admin.asp");
  EXPECT_NE(account.find("action=\"admin_ok.asp\""), std::string::npos);
  for (const char* field : {"username", "password"}) {
    EXPECT_NE(account.find(std::string("name=\"") + field + "\""), std::string::npos) << field;
  }
}

// Every page the menu links is a page of the component.
TEST(AccessHostPagesTest, TheMenuLinksPagesOfTheComponent) {
  std::set<std::string> known;
  for (const PageClass& cls : ComponentClasses()) {
    if (cls.page.rfind("\\admin\\", 0) == 0) known.insert(cls.page.substr(7));
  }
  const std::string menu = AdminPage("menu.asp");
  int links = 0;
  for (size_t at = menu.find("href=\""); at != std::string::npos;
       at = menu.find("href=\"", at + 1)) {
    const size_t start = at + 6;
    const std::string target = menu.substr(start, menu.find('"', start) - start);
    if (target.find(".asp") == std::string::npos) continue;
    EXPECT_EQ(known.count(target), 1u) << target;
    ++links;
  }
  EXPECT_GE(links, 14);
}

}  // namespace
}  // namespace brisvane
