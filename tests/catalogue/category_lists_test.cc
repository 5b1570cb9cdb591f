// sort_manage.asp and sort_list.asp against a real site database: the rows
// of three, the grouped list, the letter options, the refusal of a bad
// parent id and the return address each list stores.
#include <gtest/gtest.h>

#include "frame/answers.h"
#include "tests/catalogue/category_fixture.h"

namespace brisvane::testing {
namespace {

constexpr std::string_view kRowStart =
    "<table width='100%' border='0' cellpadding='0' cellspacing='0'><tr>";
constexpr std::string_view kRowEnd = "</tr></table>";

std::string Actions(const std::string& edit_args, int32_t id) {
  return "[<a href=\"javascript:sort_edit(" + edit_args +
         ")\">编辑</a>][<a href=\"javascript:" + "sort_delete(" + std::to_string(id) +
         ")\">删除</a>]";
}

std::string CheckBox(int32_t id) {
  return "<input name='id' type='checkbox' id='id' value='" + std::to_string(id) + "'>";
}

std::string FirstLevelEntry(const std::string& name, int32_t id) {
  const std::string n = std::to_string(id);
  return CheckBox(id) + "<a href='sort_list.asp?sort=" + name + "&sort_id=" + n + "'>" + name +
         "</a> " + Actions("'" + name + "',0," + n, id);
}

class CategoryListsTest : public CategoryPageTest {};

TEST_F(CategoryListsTest, FirstLevelCategoriesComeThreeToARowAndTheLastRowKeepsItsEmptyCell) {
  std::vector<int32_t> ids;
  for (const char* name : {"News", "Sport", "Film", "Music", "Travel"}) {
    ids.push_back(AddCategory(name));
  }
  AddCategory("Child", ids[0], 0);  // second level: not on this page
  ASSERT_EQ(RunPage(5, 4), 0);

  const std::string cell1 = "<td width='33%' height='25' bgcolor='#FFFFFF'>";
  const std::string cell = "<td width='33%' bgcolor='#FFFFFF'>";
  const std::string expected = std::string(kRowStart) + cell1 + FirstLevelEntry("News", ids[0]) +
                               "</td>" + cell + FirstLevelEntry("Sport", ids[1]) + "</td>" + cell +
                               FirstLevelEntry("Film", ids[2]) + "</td>" + std::string(kRowEnd) +
                               std::string(kRowStart) + cell1 + FirstLevelEntry("Music", ids[3]) +
                               "</td>" + cell + FirstLevelEntry("Travel", ids[4]) + "</td>" + cell +
                               "</td>" + std::string(kRowEnd);
  EXPECT_EQ(Body(), expected);
  EXPECT_EQ(ReturnAddress(), "sort_manage.asp");
  EXPECT_TRUE(ConnectionDropped());
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(CategoryListsTest, ANameIsEncodedForEachPlaceItIsWrittenTo) {
  const int32_t id = AddCategory("R&B Hits \\ 经典");
  ASSERT_EQ(RunPage(5, 4), 0);
  const std::string n = std::to_string(id);
  // URL-encoded in the link (GB2312 bytes), HTML-encoded as text, escaped
  // for the script string in the edit call.
  EXPECT_NE(Body().find("<a href='sort_list.asp?sort=R%26B+Hits+%5C+%BE%AD%B5%E4&sort_id=" + n +
                        "'>R&amp;B Hits \\ 经典</a> "),
            std::string::npos)
      << Body();
  EXPECT_NE(Body().find("javascript:sort_edit('R&amp;B Hits \\\\ 经典',0," + n + ")"),
            std::string::npos)
      << Body();
}

TEST_F(CategoryListsTest, AnEmptyTableWritesNoRowsAndStillStoresTheAddress) {
  ASSERT_EQ(RunPage(5, 4), 0);
  EXPECT_EQ(Body(), "");
  EXPECT_EQ(ReturnAddress(), "sort_manage.asp");
  EXPECT_TRUE(ConnectionDropped());
}

class SecondLevelListTest : public CategoryPageTest {
 protected:
  void SetUp() override {
    CategoryPageTest::SetUp();
    letter_a_ = AddLetter("A");
    letter_b_ = AddLetter("B");
    parent_ = AddCategory("Film");
    other_ = AddCategory("Music");
  }
  void Request(const std::string& sort, const std::string& sort_id) {
    host_.request->query.Add("sort", sort);
    host_.request->query.Add("sort_id", sort_id);
  }
  int32_t letter_a_ = 0, letter_b_ = 0, parent_ = 0, other_ = 0;
};

std::string SecondLevelEntry(const std::string& name, int32_t letter, int32_t parent, int32_t id) {
  return CheckBox(id) + name + " " +
         Actions("'" + name + "'," + std::to_string(letter) + "," + std::to_string(parent) + "," +
                     std::to_string(id),
                 id);
}

TEST_F(SecondLevelListTest, GroupsTheChildrenByLetterInNameOrder) {
  const int32_t comedy = AddCategory("Comedy", parent_, letter_a_);
  const int32_t action = AddCategory("Action", parent_, letter_a_);
  AddCategory("Unlettered", parent_, 0);       // no letter: not shown
  AddCategory("Acoustic", other_, letter_a_);  // another parent
  Request("Film", std::to_string(parent_));
  ASSERT_EQ(RunPage(6, 3), 0);
  ASSERT_EQ(Body(), "");
  page_->Invoke("InitFunction8", {});  // the grouped list alone

  const std::string head_a =
      "<tr><td width='25' align='center' bgcolor='#ECE9D8'><b>A</b></td><td bgcolor='#FFFFFF'>"
      "<a name='A' id='A'></a>";
  const std::string head_b =
      "<tr><td width='25' align='center' bgcolor='#ECE9D8'><b>B</b></td><td bgcolor='#FFFFFF'>"
      "<a name='B' id='B'></a>";
  const std::string expected =
      head_a + std::string(kRowStart) + "<td width='33%' height='25'>" +
      SecondLevelEntry("Action", letter_a_, parent_, action) + "</td><td width='33%'>" +
      SecondLevelEntry("Comedy", letter_a_, parent_, comedy) + "</td><td width='33%'></td>" +
      std::string(kRowEnd) + "</td></tr>" + head_b + "</td></tr>";
  EXPECT_EQ(Body(), expected);
  EXPECT_EQ(ReturnAddress(), "sort_list.asp?sort=Film&sort_id=" + std::to_string(parent_));
  EXPECT_TRUE(ConnectionDropped());
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(SecondLevelListTest, TheOtherBlocksWriteTheOptionsTheParentIdAndTheName) {
  Request("F<i>lm", std::to_string(parent_));
  ASSERT_EQ(RunPage(6, 7), 0);
  const std::string id = std::to_string(parent_);
  EXPECT_EQ(Body(), "<option value=\"" + std::to_string(letter_a_) + "\">A</option>\r\n" +
                        "<option value=\"" + std::to_string(letter_b_) + "\">B</option>\r\n" + id +
                        id + "F&lt;i&gt;lm");
}

TEST_F(SecondLevelListTest, AParentIdThatFailsTheIdTestIsRefusedAndNothingFollows) {
  for (const char* sort_id : {"abc", "", "12x"}) {
    SCOPED_TRACE(sort_id);
    NextRequest();
    Request("Film", sort_id);
    EXPECT_EQ(RunPage(6, 8), kEndResponseSignal);
    EXPECT_EQ(Body(), kIllegalIdText);
    EXPECT_TRUE(ConnectionDropped());
    EXPECT_FALSE(host_.session->Has("url"));
  }
  NextRequest();  // no sort_id at all
  host_.request->query.Add("sort", "Film");
  EXPECT_EQ(RunPage(6, 8), kEndResponseSignal);
  EXPECT_EQ(Body(), kIllegalIdText);
}

TEST_F(SecondLevelListTest, AParentThatIsNoCategoryShowsEveryLetterEmpty) {
  host_.request->query.Add("sort_id", " 999 ");  // blanks pass the id test
  ASSERT_EQ(RunPage(6, 3), 0);
  host_.response->body.clear();
  page_->Invoke("InitFunction8", {});
  EXPECT_EQ(Body().find("<input"), std::string::npos);
  EXPECT_NE(Body().find("<b>A</b>"), std::string::npos);
  EXPECT_NE(Body().find("<b>B</b>"), std::string::npos);
  // Without a name the address still has its empty value.
  EXPECT_EQ(ReturnAddress(), "sort_list.asp?sort=&sort_id=+999+");
}

TEST_F(SecondLevelListTest, TheStoredAddressKeepsWorkingForAnAction) {
  const int32_t child = AddCategory("Drama", parent_, letter_a_);
  Request("Film's \\ best", std::to_string(parent_));
  ASSERT_EQ(RunPage(6, 8), 0);
  EXPECT_EQ(ReturnAddress(),
            "sort_list.asp?sort=Film%27s+%5C+best&sort_id=" + std::to_string(parent_));

  NextRequest();
  host_.request->query.Add("action", "del");
  host_.request->query.Add("id", std::to_string(child));
  ASSERT_EQ(RunPage(9, 3), 0);
  EXPECT_EQ(Body(),
            "<Script>window.alert('删除成功！');location.replace('sort_list.asp?sort=Film%"
            "27s+%5C+best&sort_id=" +
                std::to_string(parent_) + "');</Script>");
}

}  // namespace
}  // namespace brisvane::testing
