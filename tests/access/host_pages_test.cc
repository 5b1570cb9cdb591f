// The access area's host pages keep the host-page contract with the class
// they name: the right class, its blocks called in order and all of them,
// the thirteen settings by name, and forms that post the fields the pages
// read.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "component/component.h"
#include "runtime/site_settings.h"

namespace brisvane {
namespace {

std::string ReadSiteFile(const std::string& relative) {
  std::ifstream in(std::string(BRISVANE_SOURCE_DIR) + "/site/admin/" + relative, std::ios::binary);
  EXPECT_TRUE(in.good()) << relative;
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Class number of the page directive; 0 when there is none.
int DirectiveClass(const std::string& page) {
  const std::string mark = "<%@ Class=\"Brisvane.Class";
  const size_t at = page.find(mark);
  return at == std::string::npos ? 0 : std::stoi(page.substr(at + mark.size()));
}

// The block numbers called, in page order, with the text after each call
// up to the end of its script block.
std::vector<std::pair<int, std::string>> BlockCalls(const std::string& page) {
  std::vector<std::pair<int, std::string>> calls;
  const std::string mark = "Page.InitFunction";
  for (size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) {
    size_t end = at + mark.size();
    const int n = std::stoi(page.substr(end));
    while (end < page.size() && isdigit(static_cast<unsigned char>(page[end]))) ++end;
    calls.emplace_back(n, page.substr(end, page.find("%>", end) - end));
  }
  return calls;
}

std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

TEST(AccessHostPagesTest, EachPageCallsEveryBlockOfItsClassInOrder) {
  const struct {
    const char* file;
    int class_number;
  } pages[] = {{"inc/code.asp", 1},      {"login.asp", 18}, {"login_out.asp", 59},
               {"login_verify.asp", 64}, {"main.asp", 64},  {"menu.asp", 64},
               {"desktop.asp", 12},      {"admin.asp", 40}, {"admin_ok.asp", 13}};
  std::string settings;
  for (std::string_view name : kSiteSettingNames) {
    settings += (settings.empty() ? "" : ", ") + std::string(name);
  }
  for (const auto& p : pages) {
    const std::string page = ReadSiteFile(p.file);
    ASSERT_EQ(DirectiveClass(page), p.class_number) << p.file;
    const PageClass* cls = FindClass(ComponentClasses(), p.class_number);
    ASSERT_NE(cls, nullptr);
    const auto calls = BlockCalls(page);
    ASSERT_EQ(calls.size(), cls->blocks.size()) << p.file;
    for (size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].first, static_cast<int>(i) + 1) << p.file;
      if (i > 0) {
        EXPECT_EQ(Trimmed(calls[i].second), "") << p.file;
      }
    }
    const bool takes_settings = cls->PropertyIndex("WebSite_Title") == 0;
    EXPECT_EQ(Trimmed(calls[0].second), takes_settings ? settings : "") << p.file;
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
  EXPECT_EQ(ReadSiteFile("inc/code.asp"),
            "<%@ Class=\"Brisvane.Class1\" %><% Page.InitFunction1 %>");
}

TEST(AccessHostPagesTest, FormsPostTheFieldsThePagesRead) {
  const std::string login = ReadSiteFile("index.asp");
  EXPECT_NE(login.find("action=\"login.asp\""), std::string::npos);
  EXPECT_NE(login.find("method=\"post\""), std::string::npos);
  for (const char* field : {"username", "password", "verifyid"}) {
    EXPECT_NE(login.find(std::string("name=\"") + field + "\""), std::string::npos) << field;
  }
  EXPECT_NE(login.find("src=\"inc/code.asp\""), std::string::npos);

  const std::string account = ReadSiteFile("admin.asp");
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
  const std::string menu = ReadSiteFile("menu.asp");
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
