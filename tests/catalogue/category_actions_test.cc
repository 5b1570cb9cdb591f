// sort_batch_add_ok.asp and sort_ok.asp: what each action stores or deletes,
// its answer back to the stored list address, and its refusals.
#include <gtest/gtest.h>

#include "frame/answers.h"
#include "tests/catalogue/category_fixture.h"

namespace brisvane::testing {
namespace {

constexpr const char* kListAddress = "sort_list.asp?sort=Film&sort_id=1";

class CategoryActionsTest : public CategoryPageTest {
 protected:
  void SetUp() override {
    CategoryPageTest::SetUp();
    host_.session->Set("url", Variant(kListAddress));
  }
  std::string Names(const std::string& where = "1=1") {
    std::string names;
    auto conn = Connect(db_);
    auto rs = conn->Execute("select sort, sort_id, alphabetical_id from sort where " + where +
                            " order by id");
    for (; !rs->Eof(); rs->MoveNext()) {
      names += "[" + CStr(rs->Value("sort")) + "|" + CStr(rs->Value("sort_id")) + "|" +
               CStr(rs->Value("alphabetical_id")) + "]";
    }
    return names;
  }
  static std::string Answer(std::string_view message, bool lower = false) {
    return AlertAndGo(message, kListAddress,
                      lower ? ScriptTags::kLowerCase : ScriptTags::kCapitalised);
  }
};

TEST_F(CategoryActionsTest, ABatchAddsOneCleanedCategoryPerLine) {
  host_.request->form.Add("sort_list", "  Drama  \r\n#Com%edy\r\nSci Fi;\r\n");
  host_.request->form.Add("sort_id", " 7 ");
  host_.request->form.Add("alphabetical_id", "3");
  ASSERT_EQ(RunPage(8, 3), 0);
  // The empty piece after the closing line break adds no nameless category.
  EXPECT_EQ(Names(), "[Drama|7|3][Comedy|7|3][Sci Fi|7|3]");
  EXPECT_EQ(Body(), Answer(kBulkAddedMessage, true));
  EXPECT_TRUE(ConnectionDropped());
}

TEST_F(CategoryActionsTest, ABatchWithoutParentOrLetterMakesFirstLevelCategories) {
  host_.request->form.Add("sort_list", "News\r\nSport");
  ASSERT_EQ(RunPage(8, 3), 0);
  EXPECT_EQ(Names(), "[News|0|0][Sport|0|0]");
}

TEST_F(CategoryActionsTest, AnEmptyBatchAddsNothingAndStillAnswers) {
  host_.request->form.Add("sort_list", "");
  ASSERT_EQ(RunPage(8, 3), 0);
  EXPECT_EQ(Names(), "");
  EXPECT_EQ(Body(), Answer(kBulkAddedMessage, true));
}

TEST_F(CategoryActionsTest, AParentTheDatabaseRefusesIsLoggedAndGetsNoAnswer) {
  host_.request->form.Add("sort_list", "Drama");
  host_.request->form.Add("sort_id", "x");
  ASSERT_EQ(RunPage(8, 3), 0);
  EXPECT_EQ(Names(), "");
  EXPECT_EQ(Body(), "");
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\\admin\\sort_batch_add_ok.asp, InitFunction3: "), std::string::npos);
}

TEST_F(CategoryActionsTest, AddStoresTheCleanedNameUnderItsParentAndLetter) {
  host_.request->query.Add("action", "add");
  host_.request->form.Add("sort", " Sci (Fi) ");
  host_.request->form.Add("sort_id", "4");
  host_.request->form.Add("alphabetical_id", "");
  ASSERT_EQ(RunPage(9, 3), 0);
  EXPECT_EQ(Names(), "[Sci Fi|4|0]");
  EXPECT_EQ(Body(), Answer(kAddedMessage));
  EXPECT_TRUE(ConnectionDropped());
}

TEST_F(CategoryActionsTest, AnActionIsMatchedExactly) {
  for (const char* action : {"Add", "ADD", "delete", ""}) {
    SCOPED_TRACE(action);
    NextRequest();
    host_.request->form.Add("action", action);
    host_.request->form.Add("sort", "X");
    ASSERT_EQ(RunPage(9, 3), 0);
    EXPECT_EQ(Body(), "");
  }
  EXPECT_EQ(Names(), "");
}

TEST_F(CategoryActionsTest, AFailingAddIsLoggedUnderItsOwnLabel) {
  host_.request->form.Add("action", "add");  // from the form this time
  host_.request->form.Add("sort", "X");
  host_.request->form.Add("sort_id", "abc");
  ASSERT_EQ(RunPage(9, 3), 0);
  EXPECT_EQ(Body(), "");
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("    \\admin\\sort_ok.asp, add: "), std::string::npos) << lines[0];
}

TEST_F(CategoryActionsTest, EditChangesNameParentAndLetter) {
  const int32_t id = AddCategory("Old", 1, 2);
  host_.request->query.Add("action", "edit");
  host_.request->form.Add("id", std::to_string(id));
  host_.request->form.Add("sort", "New");
  host_.request->form.Add("sort_id", "");
  host_.request->form.Add("alphabetical_id", "5");
  ASSERT_EQ(RunPage(9, 3), 0);
  EXPECT_EQ(Names(), "[New|0|5]");
  EXPECT_EQ(Body(), Answer(kChangedMessage));
}

TEST_F(CategoryActionsTest, EditOfAMissingRowAnswersRecordMissingAndClearsTheCount) {
  host_.application->Set("sort_db_count", Variant(12));
  host_.request->query.Add("action", "edit");
  host_.request->form.Add("id", "404");
  host_.request->form.Add("sort", "New");
  EXPECT_EQ(RunPage(9, 3), kEndResponseSignal);
  EXPECT_EQ(Body(), kRecordMissingAlert);
  EXPECT_EQ(CStr(host_.application->Get("sort_db_count")), "");
  EXPECT_TRUE(ConnectionDropped());
}

TEST_F(CategoryActionsTest, EditAndDeleteRefuseABadId) {
  for (const char* action : {"edit", "del"}) {
    for (const char* id : {"", "1 or 1=1"}) {
      SCOPED_TRACE(std::string(action) + " " + id);
      NextRequest();
      host_.request->query.Add("action", action);
      host_.request->query.Add("id", id);
      host_.request->form.Add("id", id);
      EXPECT_EQ(RunPage(9, 3), kEndResponseSignal);
      EXPECT_EQ(Body(), kIllegalIdText);
      EXPECT_TRUE(ConnectionDropped());
    }
  }
}

TEST_F(CategoryActionsTest, DeleteTakesTheDirectChildrenAlong) {
  const int32_t top = AddCategory("Top");
  const int32_t child = AddCategory("Child", top);
  AddCategory("Grandchild", child);
  AddCategory("Other");
  host_.request->query.Add("action", "del");
  host_.request->query.Add("id", std::to_string(top));
  ASSERT_EQ(RunPage(9, 3), 0);
  EXPECT_EQ(Names(), "[Grandchild|" + std::to_string(child) + "|0][Other|0|0]");
  EXPECT_EQ(Body(), Answer(kDeletedMessage));

  NextRequest();  // an id that is not there is still "deleted"
  host_.request->query.Add("action", "del");
  host_.request->query.Add("id", "999");
  ASSERT_EQ(RunPage(9, 3), 0);
  EXPECT_EQ(Body(), Answer(kDeletedMessage));
}

TEST_F(CategoryActionsTest, ABulkDeleteStopsAtARefusedIdAndKeepsWhatItDeleted) {
  const int32_t five = AddCategory("Five");
  AddCategory("Child of five", five);
  const int32_t seven = AddCategory("Seven");
  host_.request->query.Add("action", "alldel");
  host_.request->query.Add("id", std::to_string(five));
  host_.request->query.Add("id", "x");
  host_.request->query.Add("id", std::to_string(seven));
  EXPECT_EQ(RunPage(9, 3), kEndResponseSignal);
  EXPECT_EQ(Body(), kIllegalIdText);
  EXPECT_EQ(Names(), "[Seven|0|0]");
}

TEST_F(CategoryActionsTest, ABulkDeleteRemovesEveryTickedCategory) {
  const int32_t a = AddCategory("A");
  const int32_t b = AddCategory("B");
  AddCategory("C");
  host_.request->query.Add("action", "alldel");
  host_.request->query.Add("id", std::to_string(a));
  host_.request->query.Add("id", std::to_string(b));
  ASSERT_EQ(RunPage(9, 3), 0);
  EXPECT_EQ(Names(), "[C|0|0]");
  EXPECT_EQ(Body(), Answer(kBulkDeletedMessage, true));
}

TEST_F(CategoryActionsTest, ABulkDeleteWithoutIdsSaysSoAndLetsThePageGoOn) {
  host_.request->query.Add("action", "alldel");
  ASSERT_EQ(RunPage(9, 3), 0);
  EXPECT_EQ(Body(), kNothingSelectedAlert);
  EXPECT_FALSE(host_.response->ended);
  EXPECT_TRUE(ConnectionDropped());
}

TEST_F(CategoryActionsTest, WithoutAReturnAddressTheAnswerStepsBack) {
  host_.session->Remove("url");
  host_.request->query.Add("action", "add");
  host_.request->form.Add("sort", "X");
  ASSERT_EQ(RunPage(9, 3), 0);
  EXPECT_EQ(Body(), "<Script>window.alert('添加成功！');history.go(-1);</Script>");
}

}  // namespace
}  // namespace brisvane::testing
