// The host objects as a page sees them over HTTP.
#include "frame/encoding.h"
#include "host/http_host_objects.h"
#include "platform/code_page.h"
#include "platform/platform_objects.h"
#include "platform/reg_exp.h"
#include "platform/xml_http.h"
#include "tests/host/host_fixture.h"

namespace brisvane::testing {
namespace {

class HostObjectsTest : public HostFixture {};

TEST_F(HostObjectsTest, CollectionsRepeatedNamesAndRemoteAddress) {
  Probe("admin/ids.asp", "15");
  Probe("admin/w.asp", "3");
  Start();
  EXPECT_EQ(Client().Post("/admin/ids.asp", "id=3&ID=5&iD=&other=1").body,
            "[ids:3|3|5||all=3, 5, |addr=127.0.0.1]");
  EXPECT_EQ(Client().Get("/admin/ids.asp?id=9").body, "[ids:1|9|all=9|addr=127.0.0.1]");
  // Request(name): the query string first, then the form.
  EXPECT_EQ(Client().Post("/admin/w.asp?WORD=q", "word=f").body, "[word:q]");
  EXPECT_EQ(Client().Post("/admin/w.asp?x=1", "Word=f+g%26h").body, "[word:f g&h]");
  // A form of another type is not read as fields.
  EXPECT_EQ(Client().Post("/admin/w.asp", "word=f", "text/plain").body, "[word:]");
}

TEST_F(HostObjectsTest, HeadersAndTheirRefusalAfterOutput) {
  Probe("admin/h.asp", "10");
  Probe("admin/late.asp", "13");
  Start();
  HttpAnswer h = Client().Get("/admin/h.asp");
  EXPECT_EQ(h.Header("Cache-Control"), "no-cache");
  EXPECT_EQ(h.Header("Pragma"), "No-Cache");
  EXPECT_NE(h.Header("Expires"), "");
  EXPECT_NE(h.Header("Expires").find("GMT"), std::string::npos);
  HttpAnswer late = Client().Get("/admin/late.asp");
  EXPECT_EQ(late.status, 200);
  EXPECT_EQ(late.body, "[out]");
  EXPECT_EQ(late.Header("X-Late"), "");
  ASSERT_EQ(tmp_.LogLines().size(), 1u);
  EXPECT_NE(tmp_.LogLines()[0].find("InitFunction13: The HTTP headers are already written"),
            std::string::npos);
}

TEST_F(HostObjectsTest, EndDiscardsLaterWrites) {
  WriteSiteFile(site_, "admin/end.asp",
                "<%@ Class=\"Test.Probe\" %>a<% Page.InitFunction6 %>b<% Page.InitFunction3 %>");
  Start();
  EXPECT_EQ(Client().Get("/admin/end.asp?word=x").body, "a[end]");
}

TEST_F(HostObjectsTest, MapPathStaysInsideTheSite) {
  Probe("admin/map.asp", "8");
  Probe("admin/inc/map.asp", "8");
  Start();
  const std::pair<std::string, std::string> cases[] = {
      {"/admin/map.asp?p=..%2Fdata%2Fsite.db", "[path:" + site_ + "/data/site.db]"},
      {"/admin/map.asp?p=..%2F", "[path:" + site_ + "]"},
      {"/admin/map.asp?p=head.fix", "[path:" + site_ + "/admin/head.fix]"},
      {"/admin/map.asp?p=%2Fimage%2Fa.gif", "[path:" + site_ + "/image/a.gif]"},
      {"/admin/map.asp?p=..%5C..%5Cetc", ""},
      {"/admin/map.asp?p=..%2F..%2F", ""},
      {"/admin/inc/map.asp?p=body.Fix", "[path:" + site_ + "/admin/inc/body.Fix]"},
  };
  for (const auto& [target, expected] : cases) {
    EXPECT_EQ(Client().Get(target).body, expected) << target;
  }
  EXPECT_EQ(tmp_.LogLines().size(), 2u);  // the two refusals, trapped by the block
}

TEST_F(HostObjectsTest, ApplicationValuesAreSharedBySessions) {
  Probe("admin/app.asp", "16");
  Start();
  EXPECT_EQ(Client().Get("/admin/app.asp").body, "[hits:1]");
  EXPECT_EQ(Client().Get("/admin/app.asp").body, "[hits:2]");
}

TEST_F(HostObjectsTest, DefaultPageOfAFolder) {
  Probe("admin/index.asp", "3");
  Start();
  EXPECT_EQ(Client().Get("/admin/?word=i").body, "[word:i]");
  EXPECT_EQ(Client().Get("/admin?word=i").Header("Location"), "/admin/?word=i");
}

// The host's bounds reach the objects its pages create, and only those.
TEST(HostServerTest, ObjectsThePagesCreateTakeTheHostsBounds) {
  RegisterPlatformObjects();
  host::ServerLimits limits;
  limits.platform.fetch_limits.max_body_bytes = 1234;
  limits.platform.reg_exp_limits.match_limit = 5678;
  host::HttpServer server("/tmp", "admin", nullptr, limits);
  auto request = std::dynamic_pointer_cast<XmlHttpRequest>(server.CreateObject("msxml2.xmlhttp"));
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->fetch_limits().max_body_bytes, 1234);
  auto reg_exp = std::dynamic_pointer_cast<RegExp>(server.CreateObject("VBScript.RegExp"));
  ASSERT_NE(reg_exp, nullptr);
  EXPECT_EQ(reg_exp->limits().match_limit, 5678u);
  EXPECT_EQ(RegExp().limits().match_limit, RegExpLimits().match_limit);
}

}  // namespace
}  // namespace brisvane::testing
