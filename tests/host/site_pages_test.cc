// The repository's own site pages, as files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/files.h"

namespace brisvane::testing {
namespace {
namespace fs = std::filesystem;

// A browser drops one line feed right after <textarea>: each text area
// starts with one, so that what is typed or filled in keeps its first
// line break.
TEST(SitePagesTest, EveryTextAreaStartsWithTheLineFeedABrowserDrops) {
  int areas = 0;
  for (const auto& entry : fs::recursive_directory_iterator(BRISVANE_SOURCE_DIR "/site")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".asp" && ext != ".html" && ext != ".htm") continue;
    const std::string text = ReadFileBytes(entry.path().string());
    for (size_t at = text.find("<textarea"); at != std::string::npos;
         at = text.find("<textarea", at + 1)) {
      ++areas;
      const size_t end = text.find('>', at);
      ASSERT_NE(end, std::string::npos);
      EXPECT_EQ(text.substr(end + 1, 1), "\n") << entry.path() << ": " << text.substr(at, end - at);
    }
  }
  EXPECT_GE(areas, 5);  // the batch add, the record add and the rule add forms
}

}  // namespace
}  // namespace brisvane::testing
