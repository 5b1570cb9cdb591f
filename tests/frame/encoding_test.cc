// The three encodings of outside text.
#include "frame/encoding.h"

#include <gtest/gtest.h>

namespace brisvane {
namespace {

TEST(EncodingTest, HtmlEncodeTurnsMarkupCharactersIntoReferences) {
  EXPECT_EQ(HtmlEncode("a<b>&\"c\"'d'"), "a&lt;b&gt;&amp;&quot;c&quot;&#39;d&#39;");
  EXPECT_EQ(HtmlEncode("中文 &amp;"), "中文 &amp;amp;");
  EXPECT_EQ(HtmlEncode(""), "");
}

TEST(EncodingTest, UrlEncodeUsesTheBytesOfTheCodePageInForce) {
  EXPECT_EQ(UrlEncode("中 a-b_c.d", 936), "%D6%D0+a%2Db%5Fc%2Ed");
  EXPECT_EQ(UrlEncode("中", 65001), "%E4%B8%AD");
  EXPECT_EQ(UrlEncode("a'b&c=d%", 936), "a%27b%26c%3Dd%25");
  EXPECT_EQ(PercentDecode("%D6%D0+a%2"), "\xD6\xD0 a%2");
}

TEST(EncodingTest, ScriptStringEscapeKeepsTheStringAndTheElementClosed) {
  const std::pair<const char*, const char*> cases[] = {
      {"it's", "it\\'s"},
      {"a\\b", "a\\\\b"},
      {"\"q\"", "\\\"q\\\""},
      {"l1\r\nl2", "l1\\r\\nl2"},
      {"</script><script>", "\\x3C/script>\\x3Cscript>"},
      {"<!--", "\\x3C!--"},
      {"a\u2028b\u2029", "a\\u2028b\\u2029"},
      {"中文", "中文"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ScriptStringEscape(in), out) << in;
}

}  // namespace
}  // namespace brisvane
