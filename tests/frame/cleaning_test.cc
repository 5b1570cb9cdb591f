// The seven cleaning variants and the pages' filtration procedures.
#include "frame/cleaning.h"

#include <set>

#include "frame/class_table.h"
#include "tests/frame/component_fixture.h"

namespace brisvane {
namespace {

using testing::ComponentTest;

TEST(CleaningTest, VariantsOnTheirEdgeCases) {
  struct Case {
    Cleaning variant;
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      // One pass merges three spaces into two; the apostrophe goes after
      // the spaces were merged.
      {Cleaning::kSearch, "cat   dog", "cat  dog"},
      {Cleaning::kSearch, "cat ' dog", "cat  dog"},
      {Cleaning::kSearch, " 100% [new]_x\t", "100 new_x\t"},
      {Cleaning::kRecord, "My Video (HD)", "MyVideoHD"},
      {Cleaning::kRecord, "#1 100%", "#1100%"},
      {Cleaning::kCategory, "  Action; Movies  ", "Action Movies"},
      {Cleaning::kCategory, "Ac\r\ntion'\"#%()*+<>[]\x1C", "Action"},
      {Cleaning::kAccount, " ad min ", "admin"},
      {Cleaning::kAccount, "p'w;d\t", "pwd"},
      {Cleaning::kMarkup, "<b>A</b>&nbsp;B<br>C<br/>D&NBSP;", "ABCbr/D&NBSP;"},
      {Cleaning::kMarkup, "  \"x\"\t<BR>  ", "xBR"},
      {Cleaning::kQuoteDoubling, "a\"b", "a\"\"b"},
      {Cleaning::kQuoteDoubling, " x ", " x "},
      {Cleaning::kQuoteUndoubling, "\"\"\"\"", "\"\""},
      {Cleaning::kQuoteUndoubling, "\"\"\"", "\"\""},
      {Cleaning::kQuoteUndoubling, "", ""},
      {Cleaning::kCategory, "中文 名", "中文 名"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Clean(c.variant, c.in), c.out)
        << CleaningVariantOf(c.variant).name << " of [" << c.in << "]";
  }
}

TEST(CleaningTest, UndoublingGivesBackWhatDoublingChanged) {
  for (const char* text : {"", "\"", "a\"\"b\"", "<td class=\"x\">\"\"\"</td>"}) {
    EXPECT_EQ(Clean(Cleaning::kQuoteUndoubling, Clean(Cleaning::kQuoteDoubling, text)), text);
  }
}

class FiltrationTest : public ComponentTest {};

TEST_F(FiltrationTest, EachPageFiltersWithItsVariant) {
  const std::pair<int, Cleaning> pages[] = {
      {8, Cleaning::kCategory},         {9, Cleaning::kCategory},
      {13, Cleaning::kAccount},         {18, Cleaning::kAccount},
      {14, Cleaning::kSearch},          {20, Cleaning::kRecord},
      {39, Cleaning::kRecord},          {31, Cleaning::kQuoteDoubling},
      {33, Cleaning::kQuoteDoubling},   {47, Cleaning::kQuoteDoubling},
      {50, Cleaning::kQuoteDoubling},   {32, Cleaning::kQuoteUndoubling},
      {49, Cleaning::kQuoteUndoubling}, {37, Cleaning::kMarkup},
      {43, Cleaning::kMarkup},          {53, Cleaning::kMarkup},
      {54, Cleaning::kMarkup},
  };
  // A probe that every variant cleans differently.
  const std::string probe = "  a  b '\"\"\"x\"\"#%(y)\t<br>z</b>&nbsp;[w]  ";
  std::set<std::string> distinct;
  for (int v = 0; v <= static_cast<int>(Cleaning::kMarkup); ++v) {
    distinct.insert(Clean(static_cast<Cleaning>(v), probe));
  }
  ASSERT_EQ(distinct.size(), 7u);

  int filtering_pages = 0;
  for (const PageClass& cls : ComponentClasses()) {
    filtering_pages += cls.FindProcedure("filtration") ? 1 : 0;
  }
  EXPECT_EQ(filtering_pages, 17);
  for (const auto& [number, variant] : pages) {
    auto page = Create(number);
    Variant arg = probe;
    const Variant result = page->Call("filtration", arg);
    EXPECT_EQ(CStr(result), Clean(variant, probe)) << number;
    EXPECT_EQ(CStr(arg), CStr(result)) << number;  // cleaned in place too
  }
}

TEST_F(FiltrationTest, EmptyCountsAsTheZeroLengthTextAndNullIsLogged) {
  auto category = Create(9);
  Variant empty;
  EXPECT_EQ(category->Call("filtration", empty).type(), VarType::kString);
  EXPECT_EQ(CStr(empty), "");
  EXPECT_TRUE(empty.IsString());

  Variant null = Variant::Null();
  EXPECT_TRUE(category->Call("filtration", null).IsEmpty());
  EXPECT_TRUE(null.IsNull());

  auto id_test = Create(43);
  EXPECT_TRUE(id_test->Call("filtration", null).IsEmpty());

  // Undoubling tests for the zero-length text first, so Null passes.
  auto edit = Create(32);
  EXPECT_TRUE(edit->Call("filtration", null).IsNull());

  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("    \\admin\\sort_ok.asp, filtration: Invalid use of Null"),
            std::string::npos);
  EXPECT_NE(lines[1].find("    \\admin\\gather_id_web_verify.asp, Filtration: Invalid use of Null"),
            std::string::npos);
}

}  // namespace
}  // namespace brisvane
