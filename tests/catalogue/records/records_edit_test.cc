// Adding and saving records by hand: the cleaning of every field, the
// addresses without "http://", the duplicate test, the id test, and the
// edit form filled from the record.
#include "frame/answers.h"
#include "tests/catalogue/records/records_fixture.h"
#include "tests/support/form_html.h"

namespace brisvane::testing {
namespace {

constexpr int kInsert = 39;    // db_add_ok.asp
constexpr int kEditForm = 61;  // db_edit.asp
constexpr int kUpdate = 20;    // db_edit_ok.asp

class RecordEditTest : public RecordPagesTest {
 protected:
  void PostRecord(const std::string& title, const std::string& url,
                  const std::string& content = "desc", const std::string& source = "Src",
                  const std::string& source_url = "src.com") {
    Form("title", title);
    Form("content", content);
    Form("url", url);
    Form("source", source);
    Form("source_url", source_url);
  }
  Variant Field(const std::string& field, int id) {
    return QueryValue(site_db_, "select " + field + " from db where id=" + std::to_string(id));
  }
};

TEST_F(RecordEditTest, AnAddedRecordIsStoredCleanedWithTheTableDefaults) {
  PostRecord(" My Video (HD) ", "http://www.v.com/1", "", "Some Site", "http://src.com/a b");
  ASSERT_EQ(RunPage(kInsert, 3), 0);
  EXPECT_EQ(Body(), "<Script>window.alert('添加成功！');location.replace('db_add.asp');</Script>");
  EXPECT_EQ(CStr(Field("title", 1)), "MyVideoHD");
  EXPECT_EQ(CStr(Field("url", 1)), "www.v.com/1");
  EXPECT_TRUE(Field("content", 1).IsNull());
  EXPECT_EQ(CStr(Field("source", 1)), "SomeSite");
  EXPECT_EQ(CStr(Field("source_url", 1)), "src.com/ab");
  EXPECT_EQ(CLng(Field("click", 1)), 0);
  EXPECT_TRUE(Field("image", 1).IsNull());
  EXPECT_FALSE(Field("time", 1).IsNull());
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(RecordEditTest, TheAddressIsStoredTheSameWithOrWithoutTheLowerCasePrefix) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"www.v.com/1", "www.v.com/1"},
      {"http://www.v.com/2", "www.v.com/2"},
      {"HTTP://www.v.com/3", "HTTP://www.v.com/3"},  // only the lower-case prefix goes
      {"http:// www.v.com/4", "www.v.com/4"},        // cleaning first, then the prefix
  };
  int id = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    NextRequest();
    PostRecord("t", c.typed);
    ASSERT_EQ(RunPage(kInsert, 3), 0);
    EXPECT_EQ(CStr(Field("url", ++id)), c.stored);
  }
}

TEST_F(RecordEditTest, AddingAnAddressThatIsTakenIsRefusedAndNothingIsInserted) {
  AddRecord("t", "www.v.com/1");
  PostRecord("other", "http://www.v.com/1");
  EXPECT_EQ(RunPage(kInsert, 3), kEndResponseSignal);
  EXPECT_EQ(Body(),
            "<Script>window.alert('已经存在\u201Cwww.v.com/1\u201D这条记录！');history.go(-1);"
            "</Script>");
  EXPECT_EQ(Rows(site_db_, "db"), 1);
}

TEST_F(RecordEditTest, AFieldLongerThanItsColumnIsLoggedAndNothingIsAnswered) {
  PostRecord(std::string(101, 'x'), "www.v.com/1");
  EXPECT_EQ(RunPage(kInsert, 3), 0);
  EXPECT_EQ(Body(), "");
  EXPECT_EQ(Rows(site_db_, "db"), 0);
  ASSERT_EQ(dir_.LogLines().size(), 1u);
  EXPECT_NE(dir_.LogLines()[0].find("\\admin\\db_add_ok.asp, InitFunction3: "), std::string::npos);
}

TEST_F(RecordEditTest, SavingARecordUnchangedIsNoDuplicate) {
  AddRecord("t", "www.v.com/1");
  Form("id", "1");
  PostRecord("new title", "http://www.v.com/1", "new desc", "S", "s.com");
  ASSERT_EQ(RunPage(kUpdate, 3), 0);
  EXPECT_EQ(Body(), "<Script>window.alert('修改成功！');history.go(-1);</Script>");
  EXPECT_EQ(CStr(Field("title", 1)), "newtitle");
  EXPECT_EQ(CStr(Field("content", 1)), "newdesc");
  EXPECT_EQ(CStr(Field("source_url", 1)), "s.com");
}

TEST_F(RecordEditTest, SavingWithTheAddressOfAnotherRecordIsRefused) {
  AddRecord("one", "www.v.com/1");
  AddRecord("two", "www.v.com/2");
  Form("id", "2");
  PostRecord("changed", "www.v.com/1");
  EXPECT_EQ(RunPage(kUpdate, 3), kEndResponseSignal);
  EXPECT_EQ(Body(),
            "<Script>window.alert('已经存在\u201Cwww.v.com/1\u201D这条记录！');history.go(-1);"
            "</Script>");
  EXPECT_EQ(CStr(Field("title", 2)), "two");
}

TEST_F(RecordEditTest, SavingARecordThatIsGoneGetsTheMissingAlertUnlessItsAddressIsTaken) {
  AddRecord("one", "www.v.com/1");
  Form("id", "7");
  PostRecord("x", "www.v.com/9");
  EXPECT_EQ(RunPage(kUpdate, 3), kEndResponseSignal);
  EXPECT_EQ(Body(), kRecordMissingAlert);

  NextRequest();  // the duplicate test comes first
  Form("id", "7");
  PostRecord("x", "www.v.com/1");
  EXPECT_EQ(RunPage(kUpdate, 3), kEndResponseSignal);
  EXPECT_NE(Body().find("已经存在"), std::string::npos);
}

TEST_F(RecordEditTest, TheEditPagesRefuseAnIllegalId) {
  AddRecord("one", "www.v.com/1");
  for (const char* id : {"", "abc", "1 or 1=1"}) {
    SCOPED_TRACE(id);
    NextRequest();
    Query("id", id);
    EXPECT_EQ(RunPage(kEditForm, 3), kEndResponseSignal);
    EXPECT_EQ(Body(), kIllegalIdText);
    NextRequest();
    Form("id", id);
    PostRecord("x", "www.v.com/1");
    EXPECT_EQ(RunPage(kUpdate, 3), kEndResponseSignal);
    EXPECT_EQ(Body(), kIllegalIdText);
  }
  EXPECT_EQ(CStr(Field("title", 1)), "one");
}

TEST_F(RecordEditTest, TheEditFormOfAMissingRecordGetsTheMissingAlert) {
  Query("id", "3");
  EXPECT_EQ(RunPage(kEditForm, 3), kEndResponseSignal);
  EXPECT_EQ(Body(), kRecordMissingAlert);
}

TEST_F(RecordEditTest, TheEditFormHoldsTheRecordsValuesEncoded) {
  AddRecord("a\"b<c>", "www.v.com/1?x=1&y=2", "src.com", Variant::Null());
  Query("id", " 1");
  ASSERT_EQ(RunPage(kEditForm, 3), 0);
  const std::string& page = Body();
  EXPECT_EQ(page.find("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"),
            0u);
  for (const char* part :
       {"<b>采集信息管理 - 数据修改</b>", "function check()",
        "<form name=\"form\" method=\"post\" action=\"db_edit_ok.asp\" "
        "onsubmit=\"return check();\">",
        "<input name=\"title\" type=\"text\" id=\"title\" size=\"50\" maxlength=\"50\" "
        "value=\"a&quot;b&lt;c&gt;\"> *",
        "<textarea name=\"content\" id=\"textarea2\" cols=\"41\" rows=\"5\">\n</textarea>",
        "http://<input name=\"url\" type=\"text\" id=\"url\" size=\"41\" maxlength=\"255\" "
        "value=\"www.v.com/1?x=1&amp;y=2\">*",
        "value=\"Src\">*http://<input name=\"source_url\"",
        "<input type=\"reset\" id=\"r3\" value=\"重写\">",
        "<input name=\"id\" type=\"hidden\" id=\"id\" value=\" 1\">", "请输入标题！",
        "描述字数超出限制！", "请输入网址！", "请输入来源网站！", "请输入来源网站网址！",
        "f.content.value.length > 150"}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  EXPECT_TRUE(dir_.LogLines().empty());
}

// As a browser reads the form: a description that starts with a line
// break keeps it (the cleaning of a save is another matter).
TEST_F(RecordEditTest, TheEditFormShowsTheDescriptionAsStored) {
  for (const char* content : {"\r\n<b>x</b>\r\n", "\r\n\r\ny", "&lt; z"}) {
    SCOPED_TRACE(content);
    NextRequest();
    AddRecord("t", "www.v.com/" + std::string(content), "src.com", content);
    Query("id", std::to_string(Rows(site_db_, "db")));
    ASSERT_EQ(RunPage(kEditForm, 3), 0);
    EXPECT_EQ(SubmittedValue(Body(), "content"), content);
  }
}

}  // namespace
}  // namespace brisvane::testing
