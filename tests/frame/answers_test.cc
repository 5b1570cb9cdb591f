// The shared answers, the return address and the id test.
#include "frame/answers.h"

#include "tests/frame/component_fixture.h"

namespace brisvane {
namespace {

using testing::ComponentTest;

TEST(IdTest, RefusesEmptyAndNonNumericValues) {
  struct Case {
    Variant value;
    bool passes;
  };
  const Case cases[] = {
      {Variant(""), false},     {Variant(), false},       {Variant::Null(), false},
      {Variant("12"), true},    {Variant(" 12 "), true},  {Variant("-3"), true},
      {Variant("1.5e2"), true}, {Variant("12a"), false},  {Variant("abc"), false},
      {Variant("1, 2"), false}, {Variant("0x1F"), false}, {Variant("1;delete"), false},
      {Variant(" "), false},    {Variant("1 2"), false},  {Variant(int32_t{7}), true},
      {Variant(true), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PassesIdTest(c.value), c.passes)
        << c.value.TypeName() << " [" << (c.value.IsString() ? c.value.AsString() : "") << "]";
  }
}

TEST(AnswerTest, ScriptsCarryTheirMoveAndEscapeOutsideText) {
  EXPECT_EQ(AlertAndReturn(kDeletedMessage, "keyword_manage.asp?keyword=it%27s&page=3"),
            "<Script>window.alert('删除成功！');"
            "location.replace('keyword_manage.asp?keyword=it%27s&page=3');</Script>");
  EXPECT_EQ(AlertAndReturn(kBulkDeletedMessage, "a'b\\c\n</script>", ScriptTags::kLowerCase),
            "<script>window.alert('批量删除成功！');"
            "location.replace('a\\'b\\\\c\\n\\x3C/script>');</script>");
  // No list was shown in this session: back one step, never to the action
  // page itself.
  EXPECT_EQ(AlertAndReturn(kAddedMessage, ""),
            "<Script>window.alert('添加成功！');history.go(-1);</Script>");
  EXPECT_EQ(AlertAndGo(kChangedMessage, "admin.asp"),
            "<Script>window.alert('修改成功！');location.replace('admin.asp');</Script>");
}

class ReturnAddressTest : public ComponentTest {};

TEST_F(ReturnAddressTest, TheListStoredLastIsWhereActionsReturn) {
  auto page = Create(11);
  EXPECT_EQ(ReturnAddress(), "");
  StoreReturnAddress("keyword_manage.asp?page=1");
  StoreReturnAddress("keyword_manage.asp?keyword=" + host_.server->URLEncode("中 '\\") + "&page=3");
  host_.NextRequest();  // a later request of the same session
  auto scope = host_.Bind();
  auto action = Create(11);
  EXPECT_EQ(ReturnAddress(), "keyword_manage.asp?keyword=%D6%D0+%27%5C&page=3");
  host_.session->Set("url", Variant::Null());
  EXPECT_EQ(ReturnAddress(), "");
}

TEST_F(ReturnAddressTest, ARefusedIdWritesThePlainTextAndEndsTheResponse) {
  auto page = Create(11);
  try {
    RefuseIllegalId();
    FAIL() << "must raise the end-of-response signal";
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.number(), kEndResponseSignal);
  }
  EXPECT_EQ(host_.response->body, kIllegalIdText);
  EXPECT_TRUE(host_.response->ended);
}

}  // namespace
}  // namespace brisvane
