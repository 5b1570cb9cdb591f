// Request values and response bodies in the code page in force.
#include "frame/encoding.h"

#include "platform/code_page.h"
#include "tests/host/host_fixture.h"

namespace brisvane::testing {
namespace {

class EncodingTest : public HostFixture {};

const std::string kText = "蓝橙舟 视频&分类=一";

TEST_F(EncodingTest, GbkAndUtf8FormsArriveAsTheSameText) {
  Probe("admin/gbk.asp", "3");
  Probe("admin/utf8.asp", "4");
  Probe("admin/session_utf8.asp", "17,3");
  Start();
  const std::string gbk_form = "word=" + UrlEncode(kText, 936);
  const std::string utf8_form = "word=" + UrlEncode(kText, 65001);
  ASSERT_NE(gbk_form, utf8_form);

  HttpAnswer gbk = Client().Post("/admin/gbk.asp", gbk_form);
  EXPECT_EQ(gbk.Header("Content-Type"), "text/html; charset=gb2312");
  EXPECT_EQ(codepage::Decode(gbk.body, 936), "[word:" + kText + "]");

  HttpAnswer utf8 = Client().Post("/admin/utf8.asp", utf8_form);
  EXPECT_EQ(utf8.Header("Content-Type"), "text/html; charset=utf-8");
  EXPECT_EQ(utf8.body, "[word:" + kText + "]");

  // The session's code page does the same for every later request.
  LoopbackClient browser = Client();
  EXPECT_EQ(browser.Post("/admin/session_utf8.asp", utf8_form).body, "[word:" + kText + "]");
  EXPECT_EQ(browser.Get("/admin/gbk.asp?" + utf8_form).body, "[word:" + kText + "]");
}

TEST_F(EncodingTest, ALinkTheHostEncodedReadsBackAsTheSameText) {
  Probe("admin/link.asp", "9");
  Probe("admin/utf8_link.asp", "17,9");
  Probe("admin/echo.asp", "3");
  Start();
  struct Case {
    const char* page;
    int code_page;
  };
  for (const Case& c : {Case{"/admin/link.asp?", 936}, Case{"/admin/utf8_link.asp?", 65001}}) {
    LoopbackClient browser = Client();
    HttpAnswer first = browser.Get(c.page + ("word=" + UrlEncode(kText, c.code_page)));
    const std::string body = codepage::Decode(first.body, c.code_page);
    ASSERT_EQ(body.rfind("[link:", 0), 0u) << body;
    const std::string link = body.substr(6, body.size() - 7);
    EXPECT_EQ(link, "echo.asp?word=" + UrlEncode(kText, c.code_page));
    HttpAnswer second = browser.Get("/admin/" + link);
    EXPECT_EQ(codepage::Decode(second.body, c.code_page), "[word:" + kText + "]");
  }
}

TEST_F(EncodingTest, ContentTypeNamesTheBodysEncoding) {
  WriteSiteFile(site_, "admin/static_text.asp", "<%@ Class=\"Test.Probe\" %>中文");
  Probe("admin/bitmap.asp", "14");
  Probe("admin/named.asp", "18");
  Start();
  HttpAnswer text = Client().Get("/admin/static_text.asp");
  EXPECT_EQ(text.Header("Content-Type"), "text/html; charset=gb2312");
  EXPECT_EQ(text.body, codepage::Encode("中文", 936));
  // A charset the page names decides the body's encoding.
  HttpAnswer named = Client().Get("/admin/named.asp");
  EXPECT_EQ(named.Header("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(named.body, "中文");
  HttpAnswer bmp = Client().Get("/admin/bitmap.asp");
  EXPECT_EQ(bmp.Header("Content-Type"), "image/bmp");
  EXPECT_EQ(bmp.body, std::string("BM\x00\xff", 4));
}

}  // namespace
}  // namespace brisvane::testing
