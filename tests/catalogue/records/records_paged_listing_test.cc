// The listing block and its pagers, through the keyword list (30 a page):
// counting or taking the carried total, correcting the page number, the
// pager's links and summary, the return address and the elapsed time.
#include <regex>

#include "catalogue/records/paged_listing.h"
#include "tests/catalogue/records/records_fixture.h"

namespace brisvane::testing {
namespace {

using catalogue::records::ElapsedText;

constexpr int kKeywordList = 10;
constexpr const char* kCell = "<td width=\"250\" bgcolor=\"#FFFFFF\">";
constexpr const char* kEmptyCell = "<td width=\"250\" bgcolor=\"#FFFFFF\"></td>";

class PagedListingTest : public RecordPagesTest {
 protected:
  // The keywords shown, in page order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    const std::regex bold("<b>([^<]*)</b>");
    for (std::sregex_iterator it(Body().begin(), Body().end(), bold), end; it != end; ++it) {
      shown.push_back((*it)[1]);
    }
    return shown;
  }
  static bool EndsWithElapsedTime(const std::string& body) {
    return std::regex_search(body, std::regex("(^|[^0-9])[0-9]+\\.[0-9]{6} 秒$"));
  }
};

TEST_F(PagedListingTest, TheFirstPageShowsTenFullRowsAndLinksToTheRest) {
  AddKeywords(31);
  ASSERT_EQ(RunPage(kKeywordList, 5), 0);
  const auto shown = Shown();
  ASSERT_EQ(shown.size(), 30u);
  EXPECT_EQ(shown.front(), "kw31");  // newest first
  EXPECT_EQ(shown.back(), "kw2");
  EXPECT_EQ(Occurrences(Body(), kCell), 30);
  EXPECT_EQ(Occurrences(Body(), kEmptyCell), 0);
  EXPECT_NE(
      Body().find("</table><br>第一页 上一页 <a href='?keyword=&page=2&db_count=31'>下一页</a> "
                  "<a href='?keyword=&page=2&db_count=31'>最后一页</a> "
                  "共31个关键词 页次：1/2页"),
      std::string::npos)
      << Body();
  EXPECT_TRUE(EndsWithElapsedTime(Body())) << Body();
  EXPECT_EQ(ReturnAddress(), "keyword_manage.asp?keyword=&page=1");
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(PagedListingTest, TheLastPageFillsItsRowWithEmptyCells) {
  AddKeywords(31);
  Query("page", "2");
  Query("db_count", "31");
  ASSERT_EQ(RunPage(kKeywordList, 5), 0);
  EXPECT_EQ(Shown(), std::vector<std::string>{"kw1"});
  EXPECT_EQ(Occurrences(Body(), kEmptyCell), 2);
  EXPECT_NE(Body().find("<a href='?keyword=&page=1&db_count=31'>第一页</a> "
                        "<a href='?keyword=&page=1&db_count=31'>上一页</a> "
                        "下一页 最后一页 共31个关键词 页次：2/2页"),
            std::string::npos)
      << Body();
  EXPECT_EQ(ReturnAddress(), "keyword_manage.asp?keyword=&page=2");
}

TEST_F(PagedListingTest, APageNumberOutsideTheListIsCorrected) {
  const struct {
    int rows;
    const char* page;
    const char* first_shown;
    const char* summary;
    size_t shown;
  } cases[] = {
      {45, "5", "kw15", "共45个关键词 页次：2/2页", 15},  // past the end: the last page
      {60, "3", "kw60", "共60个关键词 页次：1/2页", 30},  // offset equals the total
      {45, "0", "kw45", "共45个关键词 页次：1/2页", 30},
      {45, "-2", "kw45", "共45个关键词 页次：1/2页", 30},
      {100, "2.5", "kw70", "共100个关键词 页次：2/4页", 30},  // half to even
      {100, "3.5", "kw10", "共100个关键词 页次：4/4页", 10},
      {4, "1", "kw4", "共4个关键词 页次：1/1页", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " of " + std::to_string(c.rows));
    ExecSql(keyword_db_, "delete from keyword");
    AddKeywords(c.rows);
    NextRequest();
    Query("page", c.page);
    ASSERT_EQ(RunPage(kKeywordList, 5), 0) << Body();
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), c.shown);
    EXPECT_EQ(shown.front(), c.first_shown);
    EXPECT_NE(Body().find(c.summary), std::string::npos) << Body();
    // The requested number chose the query, before any correction.
    const bool requested_first = std::string(c.page) == "1";
    EXPECT_EQ(CStr(page_->Prop("sql")), requested_first
                                            ? "select top 30 * from keyword order by id desc"
                                            : "select * from keyword order by id desc");
  }
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(PagedListingTest, FourKeywordsMakeOneFullRowAndOneWithTwoEmptyCells) {
  AddKeywords(4);
  ASSERT_EQ(RunPage(kKeywordList, 5), 0);
  EXPECT_EQ(Occurrences(Body(), "<table border=\"0\" align=\"center\""), 2);
  EXPECT_EQ(Occurrences(Body(), kEmptyCell), 2);
}

TEST_F(PagedListingTest, APageNumberThatCannotBeConvertedEndsTheListingWithOneLogLine) {
  AddKeywords(5);
  // The page number is a 32-bit whole number: 40000 is a page (the last
  // one here), one past the 32-bit range is not.
  for (const char* page : {"abc", "", "2147483648", "-2147483649"}) {
    SCOPED_TRACE(page);
    NextRequest();
    host_.session->Remove("url");
    Query("page", page);
    const size_t lines_before = dir_.LogLines().size();
    EXPECT_EQ(RunPage(kKeywordList, 5), 0);
    EXPECT_EQ(Body(), "");
    EXPECT_FALSE(host_.session->Has("url"));
    const auto lines = dir_.LogLines();
    ASSERT_EQ(lines.size(), lines_before + 1);
    EXPECT_NE(lines.back().find("    \\admin\\keyword_manage.asp, InitFunction5: "),
              std::string::npos)
        << lines.back();
  }
}

TEST_F(PagedListingTest, ACarriedTotalIsUsedUnchecked) {
  AddKeywords(100);
  Query("db_count", "7");
  ASSERT_EQ(RunPage(kKeywordList, 5), 0);
  EXPECT_EQ(Shown().size(), 30u);
  EXPECT_NE(Body().find("<br>第一页 上一页 下一页 最后一页 共7个关键词 页次：1/1页"),
            std::string::npos)
      << Body();
}

TEST_F(PagedListingTest, ACarriedTotalThatIsNoNumberEndsTheListingBeforeTheRows) {
  AddKeywords(3);
  Query("db_count", "many");
  EXPECT_EQ(RunPage(kKeywordList, 5), 0);
  EXPECT_EQ(Body(), "");
  EXPECT_EQ(dir_.LogLines().size(), 1u);
}

TEST_F(PagedListingTest, OneFullPageHasNoLinks) {
  AddKeywords(30);
  ASSERT_EQ(RunPage(kKeywordList, 5), 0);
  EXPECT_NE(Body().find("<br>第一页 上一页 下一页 最后一页 共30个关键词 页次：1/1页"),
            std::string::npos);
  EXPECT_EQ(Body().find("<a href='?"), std::string::npos);
}

TEST_F(PagedListingTest, AnEmptyListWritesOnlyTheElapsedTimeAndStoresTheRequestedPage) {
  Query("page", "3");
  ASSERT_EQ(RunPage(kKeywordList, 5), 0);
  EXPECT_TRUE(std::regex_match(Body(), std::regex("[0-9]+\\.[0-9]{6} 秒"))) << Body();
  EXPECT_EQ(ReturnAddress(), "keyword_manage.asp?keyword=&page=3");
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST(ElapsedTextTest, SixDecimalsALeadingDigitAndGroupedThousands) {
  EXPECT_EQ(ElapsedText(0.015625), "0.015625");
  EXPECT_EQ(ElapsedText(0), "0.000000");
  EXPECT_EQ(ElapsedText(999.5), "999.500000");
  EXPECT_EQ(ElapsedText(1234567.25), "1,234,567.250000");
}

}  // namespace
}  // namespace brisvane::testing
