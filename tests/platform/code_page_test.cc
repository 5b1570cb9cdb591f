// Code pages and character-set labels, decoded the way browsers read them.
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include "values/script_error.h"

namespace brisvane::codepage {
namespace {

TEST(CodePageTest, LabelsDecodeAsBrowsersReadThem) {
  struct Case {
    const char* label;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"gb2312", "\xD6\xD0\xCE\xC4", "中文"},
      {"GB2312", "\x88\xD2", "堃"},  // a GBK-only character under a gb2312 label
      {" gbk ", "\x88\xD2", "堃"},
      {"big5", "\xA4\xA4\xA4\xE5", "中文"},
      {"utf-8", "\xEF\xBB\xBF\xE4\xB8\xAD", "中"},  // the byte-order mark is no character
      {"iso-8859-1", "\x80\xE9", "€é"},             // read as windows-1252
      {"windows-1252", "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {"gb2312",
       "a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},  // a broken byte becomes U+FFFD
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeCharset(c.bytes, c.label), c.text) << c.label;
  EXPECT_THROW(DecodeCharset("x", "klingon"), ScriptError);
}

TEST(CodePageTest, EncodingRoundTripsAndMarksWhatIsMissing) {
  EXPECT_EQ(Encode("中文", kGbk), "\xD6\xD0\xCE\xC4");
  EXPECT_EQ(Decode(Encode("管理员 admin", kGbk), kGbk), "管理员 admin");
  EXPECT_EQ(Encode("a\xF0\x9F\x98\x80"
                   "b",
                   kGbk),
            "a?b");
  EXPECT_EQ(Encode("中", kUtf8), "中");
  EXPECT_EQ(CharsetOfCodePage(kGbk), "gb2312");
  EXPECT_EQ(CodePageOfCharset("UTF8"), kUtf8);
  EXPECT_EQ(CodePageOfCharset("nonsense"), 0);
}

}  // namespace
}  // namespace brisvane::codepage
