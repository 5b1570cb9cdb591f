// The write-variable and write-query-string blocks.
#include "tests/frame/component_fixture.h"

namespace brisvane {
namespace {

using testing::ComponentTest;

class SmallBlocksTest : public ComponentTest {};

TEST_F(SmallBlocksTest, WriteVariableWritesThePropertyHtmlEncoded) {
  struct Case {
    Variant value;
    const char* written;
  };
  const Case cases[] = {
      {Variant(), ""},
      {Variant::Null(), ""},
      {Variant("a<b"), "a&lt;b"},
      {Variant("\"x\" & 'y' >"), "&quot;x&quot; &amp; &#39;y&#39; &gt;"},
      {Variant(12), "12"},
  };
  for (const Case& c : cases) {
    host_.response->body.clear();
    auto page = Create(6);  // sort_list.asp: block 7 writes `sort`
    page->Prop("sort") = c.value;
    EXPECT_EQ(HostCall(*page, "InitFunction7"), 0);
    EXPECT_EQ(host_.response->body, c.written);
  }
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(SmallBlocksTest, WriteQueryStringWritesTheParameterOrNothing) {
  auto page = Create(37);  // gather_list_web_verify.asp: block 4 writes "id"
  EXPECT_EQ(HostCall(*page, "InitFunction4"), 0);
  EXPECT_EQ(host_.response->body, "");
  host_.request->query.Add("ID", "7\"><script>");
  host_.request->form.Add("id", "form value");  // the query string only
  EXPECT_EQ(HostCall(*page, "InitFunction4"), 0);
  EXPECT_EQ(host_.response->body, "7&quot;&gt;&lt;script&gt;");
}

TEST_F(SmallBlocksTest, AWriteWithoutAResponseIsLoggedAndTheBlockReturns) {
  scope_.reset();
  global::ClearLastPageObject();
  auto page = Create(7);  // created outside a request: nothing bound
  EXPECT_EQ(HostCall(*page, "InitFunction5"), 0);
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("    \\admin\\sort_batch_add.asp, InitFunction5: Object required"),
            std::string::npos);
}

}  // namespace
}  // namespace brisvane
