#include "access/md5.h"

#include <gtest/gtest.h>

#include <string>

#include "component/component.h"
#include "frame/global.h"
#include "platform/code_page.h"
#include "tests/support/fake_host.h"

namespace brisvane {
namespace {

TEST(Md5DigestTest, MatchesTheMiddleOfTheUsualDigestForSingleByteText) {
  struct Case {
    std::string text;
    std::string digest;
  } cases[] = {
      {"abc", "3cd24fb0d6963f7d"},
      {"", "8f00b204e9800998"},
      {std::string(55, 'a'), "dff9a12235855295"},  // one block
      {std::string(56, 'a'), "03f828b04c6c1970"},  // the length moves to a second block
      {"123", "ac59075b964b0715"},
      {"ABC", "b1df0c4f70b4a5d2"},
  };
  for (const Case& c : cases) EXPECT_EQ(access::md5::Digest(c.text), c.digest) << c.text;
}

TEST(Md5DigestTest, BlockBoundaryLiesBetween55And56Characters) {
  EXPECT_EQ(access::md5::ConvertToWordArray(std::string(55, 'x'), codepage::kGbk).size(), 16u);
  EXPECT_EQ(access::md5::ConvertToWordArray(std::string(56, 'x'), codepage::kGbk).size(), 32u);
}

TEST(Md5DigestTest, DoubleByteCharactersAreSignExtendedIntoTheirWord) {
  const auto one = access::md5::ConvertToWordArray("中", codepage::kGbk);
  ASSERT_EQ(one.size(), 16u);
  EXPECT_EQ(one[0], 0xFFFFD6D0u);  // the end marker bit is already set
  EXPECT_EQ(one[14], 8u);
  for (size_t i : {1u, 2u, 13u, 15u}) EXPECT_EQ(one[i], 0u) << i;

  const auto two = access::md5::ConvertToWordArray("中文", codepage::kGbk);
  EXPECT_EQ(two[0], 0xFFFFD6D0u);  // 文 only ORs into bits already set
  EXPECT_EQ(two[14], 16u);

  // Stored digests of such passwords depend on exactly this layout.
  EXPECT_EQ(access::md5::Digest("中"), "8d5f2b49971dbb43");
  EXPECT_EQ(access::md5::Digest("中文"), "9b195beba139fcbb");
  EXPECT_EQ(access::md5::Digest("管理员admin"), "f7ccd6df6b0ffb74");
}

TEST(Md5DigestTest, ShiftsAndHexLayout) {
  EXPECT_EQ(access::md5::LShift(1, 31), 0x80000000u);
  EXPECT_EQ(access::md5::LShift(2, 31), 0u);
  EXPECT_EQ(access::md5::RShift(0x80000000u, 31), 1u);
  EXPECT_EQ(access::md5::RShift(0xF0u, 0), 0xF0u);
  EXPECT_EQ(access::md5::RotateLeft(0x80000001u, 1), 3u);
  EXPECT_EQ(access::md5::WordToHex(0x0A0B0C0Du), "0D0C0B0A");
  EXPECT_THROW(access::md5::LShift(1, 32), ScriptError);
  EXPECT_THROW(access::md5::RShift(1, -1), ScriptError);
}

// The digest family as the pages carry it.
class Md5PageTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    const PageClass* cls = FindClass(ComponentClasses(), GetParam());
    ASSERT_NE(cls, nullptr);
    page_ = Page::Create(*cls);
    label_ = cls->page + ", ";
  }
  void TearDown() override {
    page_.reset();
    global::ClearLastPageObject();
  }

  testing::TempDir dir_;
  std::shared_ptr<Page> page_;
  std::string label_;
};

TEST_P(Md5PageTest, PublicMd5TakesItsArgumentAsText) {
  Variant number(int32_t{123});
  Variant text("123");
  Variant empty;
  EXPECT_EQ(CStr(page_->Invoke("MD5", std::span(&number, 1))), "ac59075b964b0715");
  EXPECT_EQ(CStr(page_->Invoke("md5", std::span(&text, 1))), "ac59075b964b0715");
  EXPECT_EQ(CStr(page_->Invoke("MD5", std::span(&empty, 1))), "8f00b204e9800998");
  EXPECT_EQ(CLng(number), 123);  // the argument is not changed
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_P(Md5PageTest, TablesAreRefilledOnEveryCall) {
  page_->Prop("m_lOnBits")[30] = Variant("junk");
  page_->Prop("m_l2Power") = Variant(int32_t{7});
  Variant arg("abc");
  EXPECT_EQ(CStr(page_->Call("MD5", arg)), "3cd24fb0d6963f7d");
  EXPECT_EQ(CDbl(page_->Prop("m_lOnBits")[0]), 1);
  EXPECT_EQ(CDbl(page_->Prop("m_lOnBits")[30]), 2147483647.0);
  EXPECT_EQ(CDbl(page_->Prop("m_l2Power")[30]), 1073741824.0);
}

TEST_P(Md5PageTest, NullArgumentLogsTwoLinesAndGivesEmpty) {
  Variant null = Variant::Null();
  EXPECT_TRUE(page_->Call("MD5", null).IsEmpty());
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("    " + label_ + "ConvertToWordArray: Invalid use of Null"),
            std::string::npos);
  EXPECT_NE(lines[1].find("    " + label_ + "MD5: "), std::string::npos);
}

TEST_P(Md5PageTest, ShiftOutOfRangeIsOverflowInItsOwnTrap) {
  Variant args[2] = {Variant(int32_t{1}), Variant(int32_t{32})};
  EXPECT_TRUE(page_->Call("LShift", args).IsEmpty());
  args[1] = Variant(int32_t{-1});
  EXPECT_TRUE(page_->Call("RShift", args).IsEmpty());
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(label_ + "LShift: Overflow"), std::string::npos);
  EXPECT_NE(lines[1].find(label_ + "RShift: Overflow"), std::string::npos);

  args[0] = Variant(int32_t{1});
  args[1] = Variant(int32_t{31});
  EXPECT_EQ(CLng(page_->Call("LShift", args)), INT32_MIN);
}

TEST_P(Md5PageTest, StepUpdatesItsFirstArgument) {
  // One F step from the initial state with an all-zero message word.
  Variant args[7] = {Variant(int32_t{0x67452301}),
                     Variant(static_cast<int32_t>(0xefcdab89)),
                     Variant(static_cast<int32_t>(0x98badcfe)),
                     Variant(int32_t{0x10325476}),
                     Variant(int32_t{0}),
                     Variant(int32_t{7}),
                     Variant(static_cast<int32_t>(0xd76aa478))};
  page_->Call("md5_FF", args);
  const uint32_t sum =
      0x67452301u + access::md5::AuxF(0xefcdab89u, 0x98badcfeu, 0x10325476u) + 0xd76aa478u;
  EXPECT_EQ(static_cast<uint32_t>(CLng(args[0])), 0xefcdab89u + access::md5::RotateLeft(sum, 7));
}

INSTANTIATE_TEST_SUITE_P(DigestPages, Md5PageTest, ::testing::Values(2, 13, 18));

}  // namespace
}  // namespace brisvane
