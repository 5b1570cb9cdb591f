// The connection block: the connection text built from a database setting,
// the answer for a database that cannot be opened, and trapped failures of
// the path mapping and the object creation.
#include "frame/answers.h"
#include "tests/frame/component_fixture.h"

namespace brisvane {
namespace {

using testing::ComponentTest;
using testing::FileConnection;

class ConnectBlockTest : public ComponentTest {
 protected:
  std::string ExpectedText(const std::string& relative) {
    return "DBQ=" + site_ + "/" + relative +
           ";DefaultDir=;DRIVER={Microsoft Access Driver (*.mdb)};";
  }
};

TEST_F(ConnectBlockTest, EachPageOpensTheDatabaseOfItsSetting) {
  MakeFile("data/site.mdb");
  MakeFile("data/keyword.mdb");
  struct Case {
    int number;
    const char* file;
  };
  // The keyword pages open the keyword database; every other the site one.
  const Case cases[] = {{5, "data/site.mdb"},
                        {19, "data/site.mdb"},
                        {61, "data/site.mdb"},
                        {10, "data/keyword.mdb"},
                        {11, "data/keyword.mdb"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    LogIn();
    auto page = Create(c.number);
    ASSERT_EQ(HostCall(*page, "InitFunction1", Settings()), 0);
    ASSERT_EQ(HostCall(*page, "InitFunction2"), 0);
    EXPECT_EQ(CStr(page->Prop("connstr")), ExpectedText(c.file));
    auto conn = ObjectAs<FileConnection>(page->Prop("conn"));
    EXPECT_EQ(conn->opened_with, ExpectedText(c.file));
  }
  EXPECT_EQ(host_.response->body, "");
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(ConnectBlockTest, AMissingDatabaseEndsThePageWithTheConnectionErrorUnlogged) {
  LogIn();
  host_.response->Write("static html;");
  auto page = Create(17);
  ASSERT_EQ(HostCall(*page, "InitFunction1", Settings()), 0);
  EXPECT_EQ(HostCall(*page, "InitFunction2"), kEndResponseSignal);
  EXPECT_EQ(host_.response->body, "static html;" + std::string(kConnectErrorText));
  EXPECT_TRUE(host_.response->ended);
  EXPECT_TRUE(page->Prop("conn").IsObject());
  EXPECT_EQ(page->Prop("conn").AsObject(), nullptr);  // released
  EXPECT_EQ(CStr(page->Prop("connstr")), ExpectedText("data/site.mdb"));
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(ConnectBlockTest, IncludeClassesOpenTheSettingTheirHostPut) {
  MakeFile("data/keyword.mdb");
  auto keyword = Create(16);  // connstr.asp
  keyword->LetProperty("QDB", Variant("data/keyword.mdb"));
  EXPECT_EQ(HostCall(*keyword, "InitFunction1"), 0);
  EXPECT_EQ(CStr(keyword->Prop("connstr")), ExpectedText("data/keyword.mdb"));

  // Without DB only "../" is mapped: the site folder, which no driver opens.
  auto site = Create(15);  // conn.asp
  EXPECT_EQ(HostCall(*site, "InitFunction1"), kEndResponseSignal);
  EXPECT_EQ(CStr(site->Prop("connstr")),
            "DBQ=" + site_ + ";DefaultDir=;DRIVER={Microsoft Access Driver (*.mdb)};");
  EXPECT_EQ(host_.response->body, kConnectErrorText);
}

TEST_F(ConnectBlockTest, MappingOrCreationFailuresAreTrappedAndLaterBlocksRun) {
  LogIn();
  MakeFile("data/site.mdb");
  server_->can_create = false;
  auto page = Create(5);
  ASSERT_EQ(HostCall(*page, "InitFunction1", Settings()), 0);
  EXPECT_EQ(HostCall(*page, "InitFunction2"), 0);
  EXPECT_TRUE(page->Prop("conn").IsEmpty());
  EXPECT_EQ(HostCall(*page, "InitFunction3"), 0);  // the empty block after it

  // A setting that leads out of the site folder is refused by the mapping;
  // nothing is opened.
  server_->can_create = true;
  auto outside = Create(5);
  std::vector<Variant> args = Settings();
  args[2] = "../../etc/passwd";
  ASSERT_EQ(HostCall(*outside, "InitFunction1", args), 0);
  EXPECT_EQ(HostCall(*outside, "InitFunction2"), 0);
  EXPECT_TRUE(outside->Prop("conn").IsEmpty());
  EXPECT_TRUE(outside->Prop("connstr").IsEmpty());

  EXPECT_EQ(host_.response->body, "");
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("    \\admin\\sort_manage.asp, InitFunction2: ActiveX component can't "
                          "create object"),
            std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find("    \\admin\\sort_manage.asp, InitFunction2: "), std::string::npos);
}

TEST_F(ConnectBlockTest, LoginPageSkipsTheRestOfItsFirstBlockWhenTheMappingFails) {
  auto page = Create(18);
  std::vector<Variant> args = Settings();
  args[2] = "../../outside.mdb";
  EXPECT_EQ(HostCall(*page, "InitFunction1", args), 0);
  EXPECT_TRUE(page->Prop("conn").IsEmpty());
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("    \\admin\\login.asp, InitFunction1: "), std::string::npos);
}

}  // namespace
}  // namespace brisvane
