// Conversions and text helpers with the classic rules, as tables of cases.
#include "values/variant.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/error_of.h"
#include "values/date_time.h"
#include "values/script_error.h"
#include "values/text.h"

namespace brisvane {
namespace {

using testing::ErrorOf;

TEST(VariantTest, TextForms) {
  struct Case {
    Variant value;
    const char* text;
  } cases[] = {
      {Variant(), ""},
      {Variant(int16_t{-7}), "-7"},
      {Variant(12345), "12345"},
      {Variant(0.5), "0.5"},
      {Variant(-0.25), "-0.25"},
      {Variant(3.0), "3"},
      {Variant(1.0 / 3.0), "0.333333333333333"},
      {Variant(123456789012345.0), "123456789012345"},
      {Variant(1e15), "1E+15"},
      {Variant(0.0001), "0.0001"},
      {Variant(0.00001), "1E-05"},
      {Variant(true), "True"},
      {Variant(false), "False"},
      {Variant("中文"), "中文"},
      {Variant(DateFromCivil({2026, 12, 8, 9, 5, 3})), "2026/12/8 9:05:03"},
      {Variant(DateFromCivil({2026, 12, 8, 0, 0, 0})), "2026/12/8"},
      {Variant(DateFromCivil({1899, 12, 30, 23, 59, 59})), "23:59:59"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CStr(c.value), c.text) << c.value.TypeName();
  }
  EXPECT_EQ(ErrorOf([] { CStr(Variant::Null()); }), kErrInvalidNull);
}

TEST(VariantTest, NumericTest) {
  struct Case {
    const char* text;
    bool numeric;
  } cases[] = {
      {"12", true},     {" 12 ", true}, {"-3", true},   {"+3", true},    {"1.5", true},
      {".5", true},     {"5.", true},   {"1e3", true},  {"1E-3", true},  {"  -1.5e+2  ", true},
      {"", false},      {" ", false},   {"abc", false}, {"12a", false},  {"1 2", false},
      {"1e", false},    {"--1", false}, {".", false},   {"0x1F", false}, {"1,000", false},
      {"1e999", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNumericText(c.text), c.numeric) << c.text;
  EXPECT_TRUE(IsNumeric(Variant()));
  EXPECT_FALSE(IsNumeric(Variant::Null()));
  EXPECT_TRUE(IsNumeric(Variant(true)));
  EXPECT_FALSE(IsNumeric(Variant(DateFromCivil({2026, 1, 1}))));
}

TEST(VariantTest, WholeNumbersRoundHalfToEven) {
  struct Case {
    double in;
    int32_t out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(CLng(Variant(c.in)), c.out) << c.in;
    EXPECT_EQ(CInt(Variant(c.in)), c.out) << c.in;
  }
  EXPECT_EQ(CInt(Variant(" 42 ")), 42);
  EXPECT_EQ(CInt(Variant(32767)), 32767);
  EXPECT_EQ(CInt(Variant(-32768)), -32768);
  EXPECT_EQ(CInt(Variant(true)), -1);
  EXPECT_EQ(CInt(Variant()), 0);
  EXPECT_EQ(ErrorOf([] { CInt(Variant(32767.5)); }), kErrOverflow);
  EXPECT_EQ(ErrorOf([] { CInt(Variant(-32769)); }), kErrOverflow);
  EXPECT_EQ(ErrorOf([] { CLng(Variant(2147483648.0)); }), kErrOverflow);
  EXPECT_EQ(CLng(Variant(-2147483648.0)), INT32_MIN);
  EXPECT_EQ(ErrorOf([] { CLng(Variant("abc")); }), kErrTypeMismatch);
  EXPECT_EQ(ErrorOf([] { CLng(Variant::Null()); }), kErrInvalidNull);
}

TEST(VariantTest, Comparisons) {
  EXPECT_EQ(CompareText(Variant("10"), Variant("9")), -1);   // as texts
  EXPECT_EQ(CompareNumber(Variant("10"), Variant("9")), 1);  // as numbers
  EXPECT_EQ(CompareText(Variant(7), Variant("7")), 0);
  EXPECT_EQ(CompareNumber(Variant(" 7 "), Variant(7.0)), 0);
  EXPECT_EQ(CompareText(Variant("B"), Variant("a")), -1);  // by character code
  EXPECT_EQ(ErrorOf([] { CompareNumber(Variant("x"), Variant(1)); }), kErrTypeMismatch);
}

TEST(VariantTest, ArraysCopyByValueAndCheckBounds) {
  Variant a = Variant::Array(30);
  EXPECT_EQ(a.Items().size(), 31u);
  EXPECT_TRUE(a[30].IsEmpty());
  a[0] = 5;
  Variant b = a;
  b[0] = 6;
  EXPECT_EQ(CLng(a[0]), 5);
  EXPECT_EQ(ErrorOf([&] { a[31]; }), kErrSubscript);
  EXPECT_EQ(ErrorOf([] { CStr(Variant::Array(1)); }), kErrTypeMismatch);
}

TEST(VariantTest, DatesRoundTripThroughText) {
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"2026/12/8 9:05:03", "2026/12/8 9:05:03"},
      {"2026-12-08 09:05:03", "2026/12/8 9:05:03"},
      {"2026-12-08T23:59:59", "2026/12/8 23:59:59"},
      {"2024/2/29", "2024/2/29"},
      {"0:00:01", "0:00:01"},
      {"1899/12/29 6:00:00", "1899/12/29 6:00:00"},
  };
  for (const Case& c : cases) {
    DateValue d;
    ASSERT_TRUE(ParseDateText(c.text, &d)) << c.text;
    EXPECT_EQ(DateText(d), c.shown);
  }
  for (const char* bad : {"2026/2/30", "2026/13/1", "25:00", "yesterday", "2026/1/1 x"}) {
    DateValue d;
    EXPECT_FALSE(ParseDateText(bad, &d)) << bad;
  }
  EXPECT_DOUBLE_EQ(DateFromCivil({1899, 12, 31}).serial, 1.0);
  EXPECT_DOUBLE_EQ(DateFromCivil({2000, 1, 1, 12}).serial, 36526.5);
  EXPECT_EQ(CStr(Variant(CDate(Variant("2026/12/8 9:05:03")))), "2026/12/8 9:05:03");
}

TEST(TextTest, CountsCharactersNotBytes) {
  const std::string s = "a中文b";
  EXPECT_EQ(text::Len(s), 4u);
  EXPECT_EQ(text::Left(s, 2), "a中");
  EXPECT_EQ(text::Right(s, 2), "文b");
  EXPECT_EQ(text::Mid(s, 2, 2), "中文");
  EXPECT_EQ(text::Mid(s, 3), "文b");
  EXPECT_EQ(text::Mid(s, 9), "");
  EXPECT_EQ(text::Left(s, 99), s);
  EXPECT_EQ(text::InStr(s, "文"), 3u);
  EXPECT_EQ(text::InStr(s, "b", 5), 0u);
  EXPECT_EQ(text::InStr(s, "", 2), 2u);
  EXPECT_EQ(text::InStr("aXbx", "x", 1), 4u);
  EXPECT_EQ(text::InStr("aXbx", "x", 1, true), 2u);
  EXPECT_EQ(text::InStrRev("a/b/c", "/"), 4u);
  EXPECT_EQ(text::Len("\xff\xfe"), 2u);  // broken bytes still count once each
}

TEST(TextTest, ReplaceRunsOnceFromTheStart) {
  EXPECT_EQ(text::Replace("a   b", "  ", " "), "a  b");
  EXPECT_EQ(text::Replace("\"\"\"\"", "\"\"", "\""), "\"\"");
  EXPECT_EQ(text::Replace("<BR><br>", "<br>", ""), "<BR>");
  EXPECT_EQ(text::Replace("<BR><br>", "<br>", "", true), "");
  EXPECT_EQ(text::Replace("abc", "", "x"), "abc");
  EXPECT_EQ(text::Replace("中中文", "中", "x"), "xx文");
  EXPECT_EQ(text::LCase("AbC中"), "abc中");
  EXPECT_EQ(text::UCase("abc"), "ABC");
  EXPECT_EQ(text::Trim("  a b\t "), "a b\t");
}

}  // namespace
}  // namespace brisvane
