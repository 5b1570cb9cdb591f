#include "tests/support/host_page_contract.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>

#include "component/component.h"
#include "frame/site_settings.h"
#include "tests/support/files.h"

namespace brisvane::testing {
namespace {

std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

std::string RepositorySiteFile(const std::string& relative) {
  const std::string path = std::string(BRISVANE_SOURCE_DIR) + "/site/" + relative;
  EXPECT_TRUE(std::ifstream(path).good()) << relative;
  return ReadFileBytes(path);
}

std::string AdminPage(const std::string& file) { return RepositorySiteFile("admin/" + file); }

int DirectiveClass(const std::string& page) {
  const std::string mark = "<%@ Class=\"Brisvane.Class";
  const size_t at = page.find(mark);
  return at == std::string::npos ? 0 : std::stoi(page.substr(at + mark.size()));
}

std::vector<std::pair<int, std::string>> BlockCalls(const std::string& page) {
  std::vector<std::pair<int, std::string>> calls;
  const std::string mark = "Page.InitFunction";
  for (size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) {
    size_t end = at + mark.size();
    const int n = std::stoi(page.substr(end));
    while (end < page.size() && std::isdigit(static_cast<unsigned char>(page[end]))) ++end;
    calls.emplace_back(n, Trimmed(page.substr(end, page.find("%>", end) - end)));
  }
  return calls;
}

std::string ArgumentList(const std::vector<std::string_view>& names) {
  std::string out;
  for (std::string_view name : names) out += (out.empty() ? "" : ", ") + std::string(name);
  return out;
}

std::string SettingsArguments() {
  return ArgumentList({kSiteSettingNames.begin(), kSiteSettingNames.end()});
}

void ExpectCallsEveryBlockInOrder(const std::string& page, int class_number,
                                  const std::string& first_arguments) {
  EXPECT_EQ(page.rfind("<%@ Class=\"Brisvane.Class" + std::to_string(class_number) + "\" %>", 0),
            0u);
  const PageClass* cls = FindClass(ComponentClasses(), class_number);
  ASSERT_NE(cls, nullptr) << class_number;
  const auto calls = BlockCalls(page);
  ASSERT_EQ(calls.size(), cls->blocks.size());
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].first, static_cast<int>(i) + 1);
    EXPECT_EQ(calls[i].second, i == 0 ? first_arguments : "") << "block " << i + 1;
    EXPECT_TRUE(cls->blocks[i].body) << "block " << i + 1 << " is not built";
  }
}

}  // namespace brisvane::testing
