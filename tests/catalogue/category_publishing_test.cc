// create_sort.asp, create_sort_list.asp and the three drivers: the lists
// with their generate links, and the generator frames each driver writes.
#include <gtest/gtest.h>

#include "frame/answers.h"
#include "tests/catalogue/category_fixture.h"

namespace brisvane::testing {
namespace {

std::string Frame(const char* generator, const std::string& id) {
  return "<iframe name=\"html\" frameborder=\"0\" width=\"100%\" height=\"25\" scrolling=\"no\" "
         "src=\"" +
         std::string(generator) + "?id=" + id + "\"></iframe>";
}
std::string OneFrame(int32_t id) { return Frame("create_sort_one_ok.asp", std::to_string(id)); }
std::string TwoFrame(int32_t id) { return Frame("create_sort_two_ok.asp", std::to_string(id)); }

class PublishingTest : public CategoryPageTest {
 protected:
  void Ids(std::initializer_list<std::string> ids) {
    for (const std::string& id : ids) host_.request->query.Add("id", id);
  }
};

TEST_F(PublishingTest, TheFirstLevelListLinksEachGeneratorAndReturnsActionsToTheCategoryPage) {
  const int32_t film = AddCategory("Film");
  ASSERT_EQ(RunPage(22, 4), 0);
  const std::string id = std::to_string(film);
  EXPECT_EQ(Body(),
            "<table width='100%' border='0' cellpadding='0' cellspacing='0'><tr><td width='33%' "
            "height='25' bgcolor='#FFFFFF'><input name='id' type='checkbox' id='id' value='" +
                id + "'><a href='create_sort_list.asp?sort=Film&sort_id=" + id +
                "'>Film</a> [<a href='create_sort_one_ok.asp?id=" + id +
                "' target='_blank'>生成HTML</a>]</td><td width='33%' bgcolor='#FFFFFF'></td><td "
                "width='33%' bgcolor='#FFFFFF'></td></tr></table>");
  EXPECT_EQ(ReturnAddress(), "sort_manage.asp");
  EXPECT_TRUE(ConnectionDropped());
}

TEST_F(PublishingTest, TheGroupedListLinksTheListGeneratorAndStoresTheCategoryPageAddress) {
  const int32_t letter = AddLetter("D");
  const int32_t film = AddCategory("Film");
  const int32_t drama = AddCategory("Drama", film, letter);
  host_.request->query.Add("sort", "Film & TV");
  host_.request->query.Add("sort_id", std::to_string(film));
  ASSERT_EQ(RunPage(56, 5), 0);
  const std::string id = std::to_string(drama);
  EXPECT_EQ(Body(),
            "Film &amp; TV<tr><td width='25' align='center' bgcolor='#ECE9D8'><b>D</b></td><td "
            "bgcolor='#FFFFFF'><a name='D' id='D'></a><table width='100%' border='0' "
            "cellpadding='0' cellspacing='0'><tr><td width='33%' height='25'><input name='id' "
            "type='checkbox' id='id' value='" +
                id + "'>Drama [<a href='create_sort_two_ok.asp?id=" + id +
                "' target='_blank'>生成HTML</a>]</td><td width='33%'></td><td "
                "width='33%'></td></tr></table></td></tr>");
  EXPECT_EQ(ReturnAddress(), "sort_list.asp?sort=Film+%26+TV&sort_id=" + std::to_string(film));
}

TEST_F(PublishingTest, TheGroupedListRefusesABadParentId) {
  host_.request->query.Add("sort_id", "1;drop");
  EXPECT_EQ(RunPage(56, 5), kEndResponseSignal);
  EXPECT_EQ(Body(), kIllegalIdText);
}

TEST_F(PublishingTest, ChosenFirstLevelIdsGetTheirPageThenTheirChildrensListPages) {
  const int32_t film = AddCategory("Film");
  const int32_t drama = AddCategory("Drama", film);
  const int32_t comedy = AddCategory("Comedy", film);
  const int32_t news = AddCategory("News");
  Ids({std::to_string(film), std::to_string(news), std::to_string(film)});
  ASSERT_EQ(RunPage(27, 3), 0);
  const std::string film_frames = OneFrame(film) + TwoFrame(drama) + TwoFrame(comedy);
  EXPECT_EQ(Body(), film_frames + OneFrame(news) + film_frames);
  EXPECT_EQ(host_.server->ScriptTimeout(), 99999999);
  EXPECT_TRUE(ConnectionDropped());
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(PublishingTest, ASecondLevelOrBadIdStillGetsItsFrameAndNoListFrames) {
  const int32_t film = AddCategory("Film");
  const int32_t drama = AddCategory("Drama", film);
  Ids({std::to_string(drama), "x y", " " + std::to_string(film)});
  ASSERT_EQ(RunPage(27, 3), 0);
  // The generator in each frame refuses a bad id itself; the id is
  // URL-encoded into the frame's address.
  EXPECT_EQ(Body(), OneFrame(drama) + Frame("create_sort_one_ok.asp", "x+y") +
                        Frame("create_sort_one_ok.asp", "+" + std::to_string(film)) +
                        TwoFrame(drama));
}

TEST_F(PublishingTest, ChosenListPagesGetOneFrameEachWithoutADatabase) {
  Ids({"4", "9", "4"});
  ASSERT_EQ(RunPage(57, 2), 0);
  EXPECT_EQ(Body(), TwoFrame(4) + TwoFrame(9) + TwoFrame(4));
  EXPECT_EQ(host_.server->ScriptTimeout(), 99999999);

  NextRequest();  // nothing ticked: an empty page
  ASSERT_EQ(RunPage(57, 2), 0);
  EXPECT_EQ(Body(), "");
}

TEST_F(PublishingTest, EverythingIsEveryFirstLevelPageWithItsChildrensListPages) {
  ASSERT_EQ(RunPage(58, 3), 0);
  EXPECT_EQ(Body(), "");  // no categories, no frames

  const int32_t film = AddCategory("Film");
  const int32_t drama = AddCategory("Drama", film);
  const int32_t news = AddCategory("News");
  NextRequest();
  ASSERT_EQ(RunPage(58, 3), 0);
  EXPECT_EQ(Body(), OneFrame(film) + TwoFrame(drama) + OneFrame(news));
  EXPECT_TRUE(ConnectionDropped());
}

TEST_F(PublishingTest, AfterThePublishingListAnActionReturnsToTheCategoryPage) {
  const int32_t film = AddCategory("Film");
  ASSERT_EQ(RunPage(22, 4), 0);
  NextRequest();
  host_.request->query.Add("action", "del");
  host_.request->query.Add("id", std::to_string(film));
  ASSERT_EQ(RunPage(9, 3), 0);
  EXPECT_EQ(Body(), AlertAndGo(kDeletedMessage, "sort_manage.asp"));
}

}  // namespace
}  // namespace brisvane::testing
