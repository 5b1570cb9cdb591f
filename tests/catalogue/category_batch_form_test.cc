// sort_batch_add.asp: the breadcrumb of the chosen parent and the letter
// select below it.
#include <gtest/gtest.h>

#include "frame/answers.h"
#include "tests/catalogue/category_fixture.h"

namespace brisvane::testing {
namespace {

class BatchFormTest : public CategoryPageTest {
 protected:
  void SetUp() override {
    CategoryPageTest::SetUp();
    letter_ = AddLetter("K");
  }
  std::string LetterSelect() const {
    return "\r\n<tr><td height='25'>排序字母：</td><td><select name=\"alphabetical_id\" "
           "id=\"alphabetical_id\" size=\"1\"><option value=\"" +
           std::to_string(letter_) + "\">K</option>\r\n</select></td></tr>\t\t\t\t\r\n";
  }
  int32_t letter_ = 0;
};

TEST_F(BatchFormTest, WithoutAParentItIsTheFirstLevelAndShowsNoLetters) {
  ASSERT_EQ(RunPage(7, 6), 0);
  EXPECT_EQ(Body(), " 一级分类\r\n\r\n");
  // The connection stays open to the end of the page.
  EXPECT_TRUE(ObjectAs<ado::Connection>(page_->Prop("conn"))->IsOpen());
}

TEST_F(BatchFormTest, BelowASecondLevelCategoryItShowsThePathAndTheLetters) {
  const int32_t film = AddCategory("Film & TV");
  const int32_t drama = AddCategory("Drama", film, letter_);
  host_.request->query.Add("sort_id", std::to_string(drama));
  ASSERT_EQ(RunPage(7, 6), 0);
  EXPECT_EQ(Body(), " >> Film &amp; TV >> Drama\r\n" + std::to_string(drama) + LetterSelect());
  EXPECT_TRUE(ConnectionDropped());
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(BatchFormTest, APathLongerThanNineNamesShowsTheChosenOneAndEightAncestors) {
  int32_t parent = 0;
  for (int level = 1; level <= 11; ++level) {
    parent = AddCategory("L" + std::to_string(level), parent);
  }
  host_.request->query.Add("sort_id", std::to_string(parent));
  ASSERT_EQ(RunPage(7, 4), 0);
  EXPECT_EQ(Body(), " >> L3 >> L4 >> L5 >> L6 >> L7 >> L8 >> L9 >> L10 >> L11\r\n");
}

TEST_F(BatchFormTest, AParentIdWithLettersIsRefused) {
  host_.request->query.Add("sort_id", "3a");
  EXPECT_EQ(RunPage(7, 6), kEndResponseSignal);
  EXPECT_EQ(Body(), kIllegalIdText);
  EXPECT_TRUE(ConnectionDropped());
}

TEST_F(BatchFormTest, AnIdThatNamesNoCategoryIsLoggedAndTheLettersAreStillOffered) {
  host_.request->query.Add("sort_id", "77");
  ASSERT_EQ(RunPage(7, 6), 0);
  EXPECT_EQ(Body(), "\r\n77" + LetterSelect());
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("    \\admin\\sort_batch_add.asp, InitFunction3: "), std::string::npos)
      << lines[0];
}

}  // namespace
}  // namespace brisvane::testing
