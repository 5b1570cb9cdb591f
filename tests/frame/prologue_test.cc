// The page prologue and its variants: settings copied into the first
// properties, the four no-cache headers, and the administrator guard.
#include <cmath>

#include "frame/answers.h"
#include "frame/frame_blocks.h"
#include "tests/frame/component_fixture.h"
#include "values/date_time.h"

namespace brisvane {
namespace {

using testing::ComponentTest;
using testing::kAdminKey;

class PrologueTest : public ComponentTest {};

TEST_F(PrologueTest, LoggedInPageGetsTheCacheHeadersAndNothingElse) {
  LogIn();
  auto page = Create(21);  // create_all.asp: prologue, empty block
  const double before = Now().serial;
  EXPECT_EQ(HostCall(*page, "InitFunction1", Settings()), 0);
  const double after = Now().serial;

  const auto& response = *host_.response;
  ASSERT_TRUE(response.expires_absolute_set);
  EXPECT_GE(response.expires_absolute.serial, before - 1 - 1e-6);
  EXPECT_LE(response.expires_absolute.serial, after - 1 + 1e-6);
  EXPECT_TRUE(response.expires_set);
  EXPECT_EQ(response.expires, 0);
  EXPECT_EQ(response.cache_control, "no-cache");
  EXPECT_EQ(response.Header("Pragma"), "No-Cache");
  EXPECT_EQ(response.body, "");
  EXPECT_FALSE(response.ended);

  EXPECT_EQ(HostCall(*page, "InitFunction2"), 0);
  EXPECT_EQ(response.body, "");
  EXPECT_EQ(CStr(page->Prop("WebSite_Title")), "Site");
  EXPECT_EQ(CStr(page->Prop("Form_Name")), "f");
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(PrologueTest, NoAdministratorValueEndsThePageWithTheLoginPrompt) {
  struct Case {
    const char* what;
    bool store;
    Variant value;
  };
  const Case cases[] = {
      {"absent", false, Variant()},
      {"zero-length text", true, Variant("")},
      {"Null", true, Variant::Null()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host_.NextRequest();
    host_.session->values.clear();
    if (c.store) host_.session->Set(kAdminKey, c.value);
    // A value under the setting's own name does not count: the key is the
    // setting's value.
    host_.session->Set("Admin_Session", Variant("admin"));
    auto scope = host_.Bind();
    auto page = Create(5);
    EXPECT_EQ(HostCall(*page, "InitFunction1", Settings()), kEndResponseSignal);
    EXPECT_EQ(host_.response->body, kNotLoggedInAlert);
    EXPECT_TRUE(host_.response->ended);
    EXPECT_EQ(host_.response->cache_control, "no-cache");
  }
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(PrologueTest, AWrongArgumentListFillsOnlyTheSettingsAndStillGuards) {
  LogIn();
  auto page = Create(5);
  std::vector<Variant> args = Settings();
  args.push_back(Variant("not a connection"));
  EXPECT_EQ(HostCall(*page, "InitFunction1", args), 0);
  EXPECT_TRUE(page->Prop("conn").IsEmpty());

  args.resize(5);  // Admin_Session never arrives
  auto short_list = Create(28);
  EXPECT_EQ(HostCall(*short_list, "InitFunction1", args), kEndResponseSignal);
  EXPECT_EQ(host_.response->body, kNotLoggedInAlert);
}

TEST_F(PrologueTest, AFailingHeaderOrGuardStepIsLoggedAndEndsAsForAMissingLogin) {
  LogIn();
  host_.response->refuse_headers = true;
  auto page = Create(12);
  EXPECT_EQ(HostCall(*page, "InitFunction1", Settings()), kEndResponseSignal);
  EXPECT_EQ(host_.response->body, kNotLoggedInAlert);
  EXPECT_TRUE(host_.response->ended);

  // An Admin_Session that cannot be taken as text.
  host_.NextRequest();
  auto scope = host_.Bind();
  auto other = Create(12);
  std::vector<Variant> args = Settings();
  args[7] = Variant::Null();
  EXPECT_EQ(HostCall(*other, "InitFunction1", args), kEndResponseSignal);
  EXPECT_EQ(host_.response->body, kNotLoggedInAlert);

  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("    \\admin\\desktop.asp, InitFunction1: The HTTP headers"),
            std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find("    \\admin\\desktop.asp, InitFunction1: Invalid use of Null"),
            std::string::npos)
      << lines[1];
}

TEST_F(PrologueTest, RuleValuesFollowTheSettingsAndObjectsAreShared) {
  auto page = Create(37);  // gather_list_web_verify.asp takes 33 arguments
  std::vector<Variant> args = Settings();
  for (int k = 14; k <= 33; ++k) args.push_back(Variant("P" + std::to_string(k)));
  auto shared = Create(65);
  args[21] = Variant(shared);  // Parameter22, Image_Start
  CopyParameters(*page, args);
  args[13] = "changed";
  EXPECT_EQ(CStr(page->Prop("web")), "P14");
  EXPECT_EQ(CStr(page->Prop("Content_Filtration")), "P33");
  EXPECT_EQ(page->Prop("Image_Start").AsObject().get(), shared.get());
  EXPECT_TRUE(page->Prop("Keyword").IsEmpty());  // the page's own variables stay Empty
}

TEST_F(PrologueTest, LoginPageCopiesAndConnectsWithoutHeadersOrGuard) {
  MakeFile("data/site.mdb");
  auto page = Create(18);  // login.asp, nobody logged in
  EXPECT_EQ(HostCall(*page, "InitFunction1", Settings()), 0);
  EXPECT_FALSE(host_.response->expires_set);
  EXPECT_FALSE(host_.response->expires_absolute_set);
  EXPECT_EQ(host_.response->cache_control, "");
  EXPECT_TRUE(host_.response->headers.empty());
  EXPECT_EQ(host_.response->body, "");
  EXPECT_TRUE(page->Prop("conn").IsObject());
  EXPECT_EQ(CStr(page->Prop("Admin_Session")), kAdminKey);
}

TEST_F(PrologueTest, LoginVerifyGuardsOnThePropertyTheHostPut) {
  auto page = Create(64);
  page->LetProperty("Admin_Session", Variant(kAdminKey));
  EXPECT_EQ(HostCall(*page, "InitFunction1"), kEndResponseSignal);
  EXPECT_EQ(host_.response->body, kNotLoggedInAlert);

  host_.NextRequest();
  LogIn();
  auto scope = host_.Bind();
  auto again = Create(64);
  again->LetProperty("Admin_Session", Variant(kAdminKey));
  EXPECT_EQ(HostCall(*again, "InitFunction1"), 0);
  EXPECT_EQ(host_.response->body, "");
  EXPECT_EQ(host_.response->Header("Pragma"), "No-Cache");
  EXPECT_TRUE(dir_.LogLines().empty());
}

}  // namespace
}  // namespace brisvane
