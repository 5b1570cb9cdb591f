// The catalogue road through HTTP, on a site laid out by init-site from the
// repository's site files: log in, batch-add categories, open one, add a
// child from its form, and publish both pages, which the host then serves.
#include "frame/encoding.h"
#include "platform/code_page.h"
#include "tests/host/laid_out_site.h"

namespace brisvane::testing {
namespace {

constexpr char kPassword[] = "Road2Sort";

// A form value as a GB2312 page's browser sends it.
std::string Form(const std::string& text) { return UrlEncode(text, codepage::kGbk); }

class CategoryRoadTest : public LaidOutSiteFixture {
 protected:
  void SetUp() override { LayOutSite(kPassword); }
  std::string Get(const std::string& target) {
    return codepage::Decode(browser_.Get(target).body, codepage::kGbk);
  }
  std::string Post(const std::string& target, const std::string& body) {
    return codepage::Decode(browser_.Post(target, body).body, codepage::kGbk);
  }
  std::string Generated(const std::string& relative) {
    return codepage::Decode(ReadFileBytes(site_ + "/" + relative), codepage::kGbk);
  }

  LoopbackClient browser_{0};
};

TEST_F(CategoryRoadTest, KeepTheTreeAndPublishIt) {
  browser_ = Client();
  LogIn(browser_);
  ASSERT_EQ(Get("/admin/sort_manage.asp").find("<input name='id'"), std::string::npos);

  const std::string batch =
      Post("/admin/sort_batch_add_ok.asp",
           "sort_list=" + Form("电影\r\n音乐\r\n") + "&sort_id=&alphabetical_id=");
  EXPECT_NE(batch.find("<script>window.alert('批量添加成功！');location.replace('sort_manage.asp');"
                       "</script>"),
            std::string::npos)
      << batch;

  // The list links the category's own page with the name URL-encoded; the
  // host gives the name back as it was.
  const std::string manage = Get("/admin/sort_manage.asp");
  const std::string link = "sort_list.asp?sort=" + Form("电影") + "&sort_id=1";
  ASSERT_NE(manage.find("<a href='" + link + "'>电影</a>"), std::string::npos) << manage;
  EXPECT_EQ(manage.find("音乐</a>"), manage.rfind("音乐</a>"));  // no nameless third entry
  const std::string second = Get("/admin/" + link);
  EXPECT_NE(second.find("&gt;&gt; 电影"), std::string::npos);
  EXPECT_NE(second.find("<option value=\"1\">A</option>"), std::string::npos);

  const std::string added = Post("/admin/sort_ok.asp?action=add",
                                 "sort=" + Form("动作片") + "&sort_id=1&alphabetical_id=4");
  EXPECT_NE(added.find("location.replace('" + link + "')"), std::string::npos) << added;
  EXPECT_NE(Get("/admin/" + link).find("动作片 [<a href=\"javascript:sort_edit('动作片',4,1,3)\""),
            std::string::npos);

  // The driver frames the first-level page and its child's list page.
  const std::string driver = Get("/admin/create_sort_one_instruction.asp?id=1");
  EXPECT_NE(driver.find("src=\"create_sort_one_ok.asp?id=1\"></iframe><iframe name=\"html\" "
                        "frameborder=\"0\" width=\"100%\" height=\"25\" scrolling=\"no\" "
                        "src=\"create_sort_two_ok.asp?id=3\""),
            std::string::npos)
      << driver;
  EXPECT_NE(Get("/admin/create_sort_one_ok.asp?id=1").find("电影 >> 生成HTML成功！"),
            std::string::npos);
  EXPECT_NE(Get("/admin/create_sort_two_ok.asp?id=3").find("动作片 >> 生成HTML成功！"),
            std::string::npos);

  const std::string first_page = Generated("sort_list_1.html");
  EXPECT_NE(first_page.find("<title>电影 - 视频搜索</title>"), std::string::npos) << first_page;
  EXPECT_NE(first_page.find("<a href='list/list_3.html' target='_blank'>动作片</a>"),
            std::string::npos);
  EXPECT_NE(Generated("list/list_3.html").find("动作片 视频列表"), std::string::npos);
  EXPECT_EQ(browser_.Get("/sort_list_1.html").status, 200);
  EXPECT_EQ(browser_.Get("/image/image.gif").status, 200);
}

}  // namespace
}  // namespace brisvane::testing
