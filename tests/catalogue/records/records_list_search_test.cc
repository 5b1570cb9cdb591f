// The record list and the record search: the record blocks, the search
// condition and its refusal of an empty keyword, the pager links and the
// return addresses of both pages.
#include <regex>

#include "tests/catalogue/records/records_fixture.h"

namespace brisvane::testing {
namespace {

constexpr int kSearch = 14;  // db_search.asp
constexpr int kList = 30;    // db_list.asp

class RecordListTest : public RecordPagesTest {
 protected:
  int Blocks() const { return Occurrences(Body(), "<br><input name='id' type='checkbox'"); }
  // The ids of the records shown, in page order.
  std::vector<std::string> ShownIds() const {
    std::vector<std::string> ids;
    const std::regex box("type='checkbox' id='id' value='([0-9]+)'");
    for (std::sregex_iterator it(Body().begin(), Body().end(), box), end; it != end; ++it) {
      ids.push_back((*it)[1]);
    }
    return ids;
  }
};

TEST_F(RecordListTest, ARecordIsWrittenAsItsBlockWithEncodedValues) {
  AddRecord("<My> 'Video'", "www.v.com/a?b=1&c=2", "src.com/x");
  ASSERT_EQ(RunPage(kList, 4), 0);
  EXPECT_NE(Body().find("<br><input name='id' type='checkbox' id='id' value='1'> "
                        "<a href='db_edit.asp?id=1'>&lt;My&gt; &#39;Video&#39;</a> "
                        "[<a href='db_edit.asp?id=1'>修改</a>][<a href='javascript:db_delete(1)'>"
                        "删除</a>]<br>"
                        "<a href='http://www.v.com/a?b=1&amp;c=2' target='_blank'>"
                        "www.v.com/a?b=1&amp;c=2</a> 来源：<a href='http://src.com/x' "
                        "target='_blank'>Src</a> 日期：2026/12/8 9:05:03<br><br>第一页 上一页 "),
            std::string::npos)
      << Body();
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(RecordListTest, ARecordWithoutTitleOrDateShowsEmptyTexts) {
  ExecSql(site_db_,
          "insert into db (title, url, source, source_url, time) "
          "values (null, 'www.v.com/1', 'Src', 'src.com', null)");
  ASSERT_EQ(RunPage(kList, 4), 0);
  EXPECT_NE(Body().find("<a href='db_edit.asp?id=1'></a> [<a href='db_edit.asp?id=1'>修改</a>]"),
            std::string::npos);
  EXPECT_NE(Body().find("Src</a> 日期：<br>"), std::string::npos);
}

TEST_F(RecordListTest, SevenRecordsMakeSevenBlocksAndTheClosingBreak) {
  AddRecords(7);
  ASSERT_EQ(RunPage(kList, 4), 0);
  EXPECT_EQ(Blocks(), 7);
  EXPECT_EQ(ShownIds().front(), "7");
  EXPECT_NE(Body().find("日期：2026/12/8 9:05:03<br><br>第一页 上一页 下一页 最后一页 "
                        "共7条记录 页次：1/1页"),
            std::string::npos);
  EXPECT_EQ(ReturnAddress(), "db_list.asp?page=1");
}

TEST_F(RecordListTest, TheListPagerCarriesTheTotalExceptOnItsFirstPageLink) {
  AddRecords(45);
  Query("page", "2");
  ASSERT_EQ(RunPage(kList, 4), 0);
  EXPECT_EQ(Blocks(), 20);
  EXPECT_EQ(ShownIds().front(), "25");
  EXPECT_NE(Body().find("<a href='?page=1'>第一页</a> <a href='?page=1&db_count=45'>上一页</a> "
                        "<a href='?page=3&db_count=45'>下一页</a> "
                        "<a href='?page=3&db_count=45'>最后一页</a> 共45条记录 页次：2/3页"),
            std::string::npos)
      << Body();
  EXPECT_EQ(ReturnAddress(), "db_list.asp?page=2");
}

TEST_F(RecordListTest, AnOldTotalPointingPastTheRowsShowsNoRecordButStillThePager) {
  AddRecords(5);
  Query("page", "2");
  Query("db_count", "45");  // from a link made before records were deleted
  ASSERT_EQ(RunPage(kList, 4), 0);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_NE(Body().find("共45条记录 页次：2/3页"), std::string::npos);
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(RecordListTest, TheSearchLooksInTheChosenFieldOnly) {
  AddRecord("cat video", "www.a.com/dog", "src.com", "bird");
  AddRecord("dog video", "www.a.com/cat", "src.com", "cat");
  AddRecord("bird", "www.b.com/x", "src.com", "dog");
  const struct {
    const char* action;
    const char* keyword;
    std::vector<std::string> ids;
  } cases[] = {
      {"title", "cat", {"1"}},
      {"url", "cat", {"2"}},
      {"content", "cat", {"2"}},
      {"title", "video", {"2", "1"}},
      {"title", "c_t", {"1"}},            // the underscore stays and
                                          // matches one character
      {"Title", "cat", {"3", "2", "1"}},  // compared exactly: no condition
      {"", "cat", {"3", "2", "1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " " + c.keyword);
    NextRequest();
    if (*c.action) Query("action", c.action);
    Query("keyword", c.keyword);
    ASSERT_EQ(RunPage(kSearch, 5), 0);
    EXPECT_EQ(ShownIds(), c.ids);
  }
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(RecordListTest, SearchLinksAndTheReturnAddressCarryTheCleanedKeywordAndTheAction) {
  AddRecords(25);
  Query("action", "Title");
  Query("keyword", "t 'x");  // cleaned to "t x"
  ASSERT_EQ(RunPage(kSearch, 5), 0);
  EXPECT_EQ(Blocks(), 20);
  EXPECT_NE(Body().find("<a href='?action=Title&keyword=t+x&page=2&db_count=25'>下一页</a> "),
            std::string::npos)
      << Body();
  EXPECT_EQ(ReturnAddress(), "db_search.asp?action=Title&keyword=t+x&page=1");

  NextRequest();
  Query("action", "title");
  Query("keyword", "t");
  Query("page", "2");
  Query("db_count", "25");
  ASSERT_EQ(RunPage(kSearch, 5), 0);
  EXPECT_NE(Body().find("<a href='?action=title&keyword=t&page=1'>第一页</a> "
                        "<a href='?action=title&keyword=t&page=1&db_count=25'>上一页</a> "),
            std::string::npos)
      << Body();
  EXPECT_EQ(Blocks(), 5);
}

TEST_F(RecordListTest, TheSearchWritesTheKeywordEncodedInItsFourthBlock) {
  Query("keyword", "a&b<c");  // the cleaning takes the "<"
  ASSERT_EQ(RunPage(kSearch, 4), 0);
  EXPECT_EQ(Body(), "a&amp;bc");
}

TEST_F(RecordListTest, AKeywordThatCleansToNothingIsRefusedWithAStepBack) {
  AddRecords(2);
  for (const char* keyword : {"", "'%[]", "  ", "(*)"}) {
    SCOPED_TRACE(keyword);
    NextRequest();
    host_.session->Remove("url");
    Query("keyword", keyword);
    EXPECT_EQ(RunPage(kSearch, 5), kEndResponseSignal);
    EXPECT_EQ(Body(), "<Script>window.alert('请输入关键字！');history.go(-1);</Script>");
    EXPECT_FALSE(host_.session->Has("url"));
  }
}

}  // namespace
}  // namespace brisvane::testing
