// The category and publishing host pages keep the host-page contract with
// the class they name, and their forms send what the pages read; the page
// templates hold their placeholders; the site's list folder and fallback
// image are there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "component/component.h"
#include "platform/code_page.h"
#include "tests/support/host_page_contract.h"

namespace brisvane {
namespace {

using testing::ExpectCallsEveryBlockInOrder;
using testing::RepositorySiteFile;
using testing::SettingsArguments;

constexpr struct {
  const char* file;
  int class_number;
} kPages[] = {
    {"sort_manage.asp", 5},
    {"sort_list.asp", 6},
    {"sort_batch_add.asp", 7},
    {"sort_batch_add_ok.asp", 8},
    {"sort_ok.asp", 9},
    {"create_all.asp", 21},
    {"create_sort.asp", 22},
    {"create_sort_two_ok.asp", 23},
    {"create_sort_one_ok.asp", 26},
    {"create_sort_one_instruction.asp", 27},
    {"create_sort_list.asp", 56},
    {"create_sort_two_instruction.asp", 57},
    {"create_all_instruction.asp", 58},
};

TEST(CategoryHostPagesTest, EachPageCallsEveryBlockOfItsClassInOrderWithTheSettings) {
  for (const auto& p : kPages) {
    SCOPED_TRACE(p.file);
    const std::string page = RepositorySiteFile(std::string("admin/") + p.file);
    const PageClass* cls = FindClass(ComponentClasses(), p.class_number);
    ASSERT_NE(cls, nullptr);
    ASSERT_EQ(cls->page, std::string("\\admin\\") + p.file);
    ExpectCallsEveryBlockInOrder(page, p.class_number, SettingsArguments());
    EXPECT_NE(page.find("<!--#include file=\"../Setup.asp\"-->"), std::string::npos);
  }
}

TEST(CategoryHostPagesTest, EverySiteTextFileFitsTheAnsiCodePage) {
  std::vector<std::string> files = {"template/sort_one_list.asp", "template/sort_two_list.asp"};
  for (const auto& p : kPages) files.push_back(std::string("admin/") + p.file);
  for (const std::string& file : files) {
    const std::string text = RepositorySiteFile(file);
    EXPECT_EQ(codepage::Decode(codepage::Encode(text, codepage::kGbk), codepage::kGbk), text)
        << file;
  }
}

// The fields each form sends, and where, as the action pages read them.
TEST(CategoryHostPagesTest, FormsSendTheFieldsTheActionsRead) {
  const struct {
    const char* file;
    std::vector<std::string> needles;
  } cases[] = {
      {"sort_manage.asp",
       {"action=\"sort_ok.asp?action=add\"", "action=\"sort_ok.asp?action=edit\"", "name=\"sort\"",
        "name=\"sort_id\"", "name=\"alphabetical_id\"", "name=\"id\"",
        "method=\"get\" action=\"sort_ok.asp\"", "name=\"action\" value=\"alldel\"",
        "function sort_edit(sort, sort_id, id)",
        "sort_ok.asp?action=del&id=", "href=\"sort_batch_add.asp\""}},
      {"sort_list.asp",
       {"action=\"sort_ok.asp?action=add\"", "action=\"sort_ok.asp?action=edit\"",
        "name=\"alphabetical_id\" id=\"alphabetical_id\"",
        "name=\"sort_id\" value=\"<% Page.InitFunction5 %>\"",
        "sort_batch_add.asp?sort_id=<% Page.InitFunction6 %>",
        "function sort_edit(sort, alphabetical_id, sort_id, id)",
        "name=\"action\" value=\"alldel\""}},
      {"sort_batch_add.asp",
       {"method=\"post\" action=\"sort_batch_add_ok.asp\"", "name=\"sort_list\"",
        "name=\"sort_id\" value=\"<% Page.InitFunction5 %>\""}},
      {"create_sort.asp",
       {"method=\"get\" action=\"create_sort_one_instruction.asp\"", "href=\"create_all.asp\""}},
      {"create_sort_list.asp", {"method=\"get\" action=\"create_sort_two_instruction.asp\""}},
      {"create_all.asp", {"create_all_instruction.asp"}},
  };
  for (const auto& c : cases) {
    const std::string page = RepositorySiteFile(std::string("admin/") + c.file);
    for (const std::string& needle : c.needles) {
      EXPECT_NE(page.find(needle), std::string::npos) << c.file << ": " << needle;
    }
  }
}

TEST(CategoryHostPagesTest, TheTemplatesHoldTheirPlaceholders) {
  const std::string one = RepositorySiteFile("template/sort_one_list.asp");
  const std::string two = RepositorySiteFile("template/sort_two_list.asp");
  for (const std::string* t : {&one, &two}) {
    EXPECT_NE(t->find("[quorvalen]title[/quorvalen]"), std::string::npos);
    EXPECT_NE(t->find("[quorvalen]sort[/quorvalen]"), std::string::npos);
    EXPECT_NE(t->find("charset=gb2312"), std::string::npos);
  }
  EXPECT_NE(one.find("[quorvalen]sort_list[/quorvalen]"), std::string::npos);
  EXPECT_NE(two.find("[quorvalen]db_list[/quorvalen]"), std::string::npos);
}

TEST(CategoryHostPagesTest, TheListFolderAndTheFallbackImageAreInTheSite) {
  EXPECT_TRUE(std::filesystem::is_directory(std::string(BRISVANE_SOURCE_DIR) + "/site/list"));
  const std::string gif = RepositorySiteFile("image/image.gif");
  ASSERT_GT(gif.size(), 13u);
  EXPECT_EQ(gif.substr(0, 6), "GIF89a");
  EXPECT_EQ(static_cast<unsigned char>(gif[6]) | static_cast<unsigned char>(gif[7]) << 8, 120);
  EXPECT_EQ(static_cast<unsigned char>(gif[8]) | static_cast<unsigned char>(gif[9]) << 8, 90);
  EXPECT_EQ(gif.back(), ';');  // the trailer
}

}  // namespace
}  // namespace brisvane
