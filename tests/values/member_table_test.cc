// Members by name from a table: methods, properties read and assigned, and
// the error for every other use of a name.
#include "values/member_table.h"

#include <gtest/gtest.h>

namespace brisvane {
namespace {

struct Counter : Object {
  std::string_view TypeName() const override { return "Counter"; }
  int32_t value = 0;
};

constexpr Member<Counter> kMembers[] = {
    {.name = "Add",
     .call =
         [](Counter& c, std::span<Variant> args) {
           c.value += CLng(RequiredArg(args, 0));
           return Variant(c.value);
         }},
    {.name = "Value",
     .get = [](Counter& c) { return Variant(c.value); },
     .let = [](Counter& c, const Variant& v) { c.value = CLng(v); }},
    {.name = "Twice", .get = [](Counter& c) { return Variant(2 * c.value); }},
};

int32_t ErrorOf(const std::function<void()>& use) {
  try {
    use();
  } catch (const ScriptError& e) {
    return e.number();
  }
  return 0;
}

TEST(MemberTableTest, NamesInAnyCaseReachTheirRows) {
  Counter c;
  Variant three(int32_t{3});
  EXPECT_EQ(CLng(InvokeMember<Counter>(kMembers, c, "aDD", std::span(&three, 1))), 3);
  LetMember<Counter>(kMembers, c, "VALUE", Variant(int32_t{5}));
  EXPECT_EQ(CLng(GetMember<Counter>(kMembers, c, "value")), 5);
  EXPECT_EQ(CLng(InvokeMember<Counter>(kMembers, c, "Twice", {})), 10);  // a property, no arguments
}

TEST(MemberTableTest, EveryOtherUseIsAMissingMember) {
  Counter c;
  Variant one(int32_t{1});
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"unknown method", [&] { InvokeMember<Counter>(kMembers, c, "Sub", {}); }},
      {"property with arguments",
       [&] { InvokeMember<Counter>(kMembers, c, "Value", std::span(&one, 1)); }},
      {"method read as property", [&] { GetMember<Counter>(kMembers, c, "Add"); }},
      {"read-only property assigned", [&] { LetMember<Counter>(kMembers, c, "Twice", one); }},
      {"method assigned", [&] { LetMember<Counter>(kMembers, c, "Add", one); }},
  };
  for (const auto& [what, use] : cases) EXPECT_EQ(ErrorOf(use), kErrNoMember) << what;
  EXPECT_EQ(ErrorOf([&] { InvokeMember<Counter>(kMembers, c, "Add", {}); }), kErrWrongArgCount);
}

}  // namespace
}  // namespace brisvane
