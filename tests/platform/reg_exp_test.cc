// The regular-expression object as the pages drive it by member names:
// global and case-insensitive matching over UTF-8 text, the match
// collection, and the errors of a broken pattern and of the match limit.
#include "platform/reg_exp.h"

#include <gtest/gtest.h>

#include "platform/platform_objects.h"
#include "values/object_factory.h"
#include "values/script_error.h"

namespace brisvane {
namespace {

class RegExpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPlatformObjects();
    re_ = CreateObjectByProgId("VBScript.RegExp");
  }

  ObjectRef Execute(const std::string& pattern, const std::string& subject, bool global = true,
                    bool ignore_case = true) {
    re_->LetProperty("Pattern", Variant(pattern));
    re_->LetProperty("Global", Variant(global));
    re_->LetProperty("IgnoreCase", Variant(ignore_case));
    Variant arg(subject);
    return ObjectAs<Object>(re_->Invoke("Execute", std::span(&arg, 1)));
  }
  static int32_t Count(const ObjectRef& matches) { return CLng(matches->GetProperty("Count")); }
  static ObjectRef Item(const ObjectRef& matches, int32_t i) {
    Variant index(i);
    return ObjectAs<Object>(matches->Invoke("Item", std::span(&index, 1)));
  }
  static std::string Value(const ObjectRef& match) { return CStr(match->GetProperty("Value")); }

  ObjectRef re_;
};

TEST_F(RegExpTest, FindsEveryMatchIgnoringCaseWithCharacterPositions) {
  const auto matches = Execute("<td>([^<]*)</td>", "电影<TD>大片</TD><td>Two\nLines</td>");
  ASSERT_EQ(Count(matches), 2);
  EXPECT_EQ(Value(Item(matches, 0)), "<TD>大片</TD>");
  EXPECT_EQ(CLng(Item(matches, 0)->GetProperty("FirstIndex")), 2);
  EXPECT_EQ(CLng(Item(matches, 0)->GetProperty("Length")), 11);
  EXPECT_EQ(Value(Item(matches, 1)), "<td>Two\nLines</td>");
  EXPECT_EQ(CStr(ValueOf(Variant(Item(matches, 1)))), "<td>Two\nLines</td>");

  EXPECT_EQ(Count(Execute("<td>", "<TD><TD>", false)), 1);
  EXPECT_EQ(Count(Execute("<td>", "<TD><td>", true, false)), 1);
  EXPECT_THROW(Item(matches, 2), ScriptError);
}

TEST_F(RegExpTest, EmptyMatchesStepOverOneCharacterEach) {
  EXPECT_EQ(Count(Execute("x*", "蓝a")), 3);  // before, between, after
}

TEST_F(RegExpTest, ABrokenPatternAndAHopelessMatchAreErrors) {
  EXPECT_THROW(Execute("<td class=(t>([^<]*)</td>", "<td class=(t>a</td>"), ScriptError);
  std::dynamic_pointer_cast<RegExp>(re_)->SetLimits({.match_limit = 10'000, .depth_limit = 10'000});
  try {
    Execute("(a+)+$", std::string(40, 'a') + "b");
    FAIL() << "no error";
  } catch (const ScriptError& e) {
    EXPECT_NE(e.description().find("limit"), std::string::npos) << e.description();
  }
}

}  // namespace
}  // namespace brisvane
