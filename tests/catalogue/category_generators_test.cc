// create_sort_one_ok.asp and create_sort_two_ok.asp: the static pages they
// write from the templates, their one-line answers and their refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catalogue/categories/category_text.h"
#include "frame/answers.h"
#include "platform/code_page.h"
#include "tests/catalogue/category_fixture.h"
#include "tests/support/files.h"

namespace brisvane::testing {
namespace fs = std::filesystem;
namespace {

// Every placeholder twice or once, so what each page replaces shows.
constexpr std::string_view kTemplate =
    "<title>[quorvalen]title[/quorvalen]</title>标题 [quorvalen]title[/quorvalen]|"
    "[quorvalen]sort[/quorvalen]|[quorvalen]sort_list[/quorvalen]|[quorvalen]db_list[/quorvalen]";

class GeneratorTest : public CategoryPageTest {
 protected:
  void SetUp() override {
    CategoryPageTest::SetUp();
    WriteAnsi("template/sort_one_list.asp", kTemplate);
    WriteAnsi("template/sort_two_list.asp", kTemplate);
    fs::create_directories(site_ + "/list");
  }
  void WriteAnsi(const std::string& relative, std::string_view text) {
    fs::create_directories(fs::path(site_ + "/" + relative).parent_path());
    std::ofstream(site_ + "/" + relative, std::ios::binary)
        << codepage::Encode(text, codepage::kGbk);
  }
  // The file's text, decoded from the code page; "" when it is missing.
  std::string ReadAnsi(const std::string& relative) {
    return codepage::Decode(ReadFileBytes(site_ + "/" + relative), codepage::kGbk);
  }
  int32_t Generate(int number, const std::string& id, Variant source_show = 1) {
    NextRequest();
    host_.request->query.Add("id", id);
    return RunPage(number, 3, source_show);
  }
  int32_t AddRecord(const std::string& title, int32_t click, const std::string& time,
                    const char* image = nullptr) {
    ExecSql(
        db_,
        "insert into db (title, content, url, image, source, source_url, click, time) "
        "values (?, 'About it', 'v.example/1', ?, 'Site & Co', 'v.example', ?, ?)",
        {Variant(title), image ? Variant(image) : Variant::Null(), Variant(click), Variant(time)});
    return LastId("db");
  }
  std::string ListPage(int32_t id) { return ReadAnsi("list/list_" + std::to_string(id) + ".html"); }
};

std::string RecordWithImage(int32_t id) {
  const std::string n = std::to_string(id);
  return "<table  width='68%'><tr><td width='125'><a href='../goto.asp?id=" + n +
         "'  target='_blank'><img src='http://img.example/a.jpg?x=1&amp;y=2' width=\"120\" "
         "height=\"90\" border=\"0\" onerror=\"this.src='../image/image.gif'\"></a></td> <td "
         "valign='top'><span style='font-size: 14px'><a href='../goto.asp?id=" +
         n +
         "'  target='_blank'>Drama night</a></span><br><span style='line-height: 150%'>About "
         "it</span><br><span style='line-height: 150%'><font color='#009900'>2026/12/1 "
         "来源：</font><a href='http://v.example' target='_blank'><font color='#999999'>Site "
         "&amp; Co</font></a><br><font color='#009900'>v.example/1</font></span><br><br></td>"
         "</tr></table>";
}

TEST(GeneratedAnswerTest, TheCategoryNameIsHtmlEncoded) {
  EXPECT_EQ(catalogue::categories::PageGeneratedText("A&<B>"), "A&amp;&lt;B&gt; >> 生成HTML成功！");
}

TEST_F(GeneratorTest, TheListPageShowsTheMatchingRecordsInTheTemplate) {
  const int32_t drama = AddCategory("Drama", AddCategory("Film"));
  const int32_t record =
      AddRecord("Drama night", 5, "2026-12-01 00:00:00", "img.example/a.jpg?x=1&y=2");
  AddRecord("Comedy", 9, "2026-12-01 00:00:00");
  ASSERT_EQ(Generate(23, std::to_string(drama)), 0);
  EXPECT_EQ(ListPage(drama),
            "<title>Video Site</title>标题 Video Site|Drama|"
            "[quorvalen]sort_list[/quorvalen]|" +
                RecordWithImage(record) + "\r\n");
  EXPECT_EQ(Body(), "Drama >> 生成HTML成功！");
  EXPECT_TRUE(ConnectionDropped());
  EXPECT_EQ(host_.server->ScriptTimeout(), 99999999);
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(GeneratorTest, ARecordWithoutImageGetsTheFallbackAndNoSourceLineWhenItIsOff) {
  const int32_t drama = AddCategory("drama");
  AddRecord("A DRAMA", 0, "2026-12-01 00:00:00");
  ASSERT_EQ(Generate(23, std::to_string(drama), 0), 0);
  const std::string page = ListPage(drama);
  EXPECT_NE(page.find("<img src='../image/image.gif' width='120' height='90' border='0'></a>"),
            std::string::npos);
  EXPECT_EQ(page.find("onerror"), std::string::npos);
  EXPECT_NE(page.find("<font color='#009900'>2026/12/1</font><br><font color='#009900'>"),
            std::string::npos)
      << page;
}

TEST_F(GeneratorTest, AtMostAHundredRecordsMostClickedFirstThenNewest) {
  const int32_t drama = AddCategory("Drama");
  for (int i = 0; i < 150; ++i) {
    AddRecord("Drama " + std::to_string(i), i % 60,
              i < 75 ? "2026-12-01 00:00:00" : "2026-12-02 00:00:00");
  }
  ASSERT_EQ(Generate(23, std::to_string(drama)), 0);
  const std::string page = ListPage(drama);
  std::vector<std::string> titles;
  for (size_t at = page.find("target='_blank'>Drama "); at != std::string::npos;
       at = page.find("target='_blank'>Drama ", at + 1)) {
    const size_t start = at + 16;
    titles.push_back(page.substr(start, page.find('<', start) - start));
  }
  ASSERT_EQ(titles.size(), 100u);
  // Clicks 59 come from records 59 and 119: the newer one first.
  EXPECT_EQ(titles[0], "Drama 119");
  EXPECT_EQ(titles[1], "Drama 59");
  EXPECT_EQ(titles[2], "Drama 118");
}

TEST_F(GeneratorTest, ACategoryNoTitleHoldsStillGetsItsPage) {
  const int32_t drama = AddCategory("Western");
  AddRecord("Drama", 1, "2026-12-01 00:00:00");
  ASSERT_EQ(Generate(23, std::to_string(drama)), 0);
  EXPECT_EQ(
      ListPage(drama),
      "<title>Video Site</title>标题 Video Site|Western|[quorvalen]sort_list[/quorvalen]|\r\n");
  EXPECT_EQ(Body(), "Western >> 生成HTML成功！");
}

TEST_F(GeneratorTest, TheFirstLevelPageGroupsTheChildrenByLetterInRowsOfFive) {
  const int32_t a = AddLetter("A");
  AddLetter("B");
  const int32_t film = AddCategory("Film");
  std::vector<int32_t> kids;
  for (const char* name : {"F6", "F1", "F2", "F3", "F4", "F5"}) {
    kids.push_back(AddCategory(name, film, a));
  }
  AddCategory("Unlettered", film, 0);
  ASSERT_EQ(Generate(26, std::to_string(film)), 0);

  auto link = [](int32_t id, const char* name) {
    return "<a href='list/list_" + std::to_string(id) + ".html' target='_blank'>" + name + "</a>";
  };
  const std::string row_start =
      "<table width='100%' border='0' cellpadding='0' cellspacing='0'><tr><td width='20%' "
      "height='25'>";
  const std::string group_a =
      "<a name='A'></a><table width='100%' border='0' cellpadding='5' cellspacing='5'><tr><td "
      "width='50' align='center' bgcolor='#F5F5F5'><span style='bold;font-size: 18px;color: "
      "#666666;font-family: Arial;'>A</span></td><td bgcolor='#F5F5F5'>" +
      row_start + link(kids[1], "F1") + "</td><td width='20%'>" + link(kids[2], "F2") +
      "</td><td width='20%'>" + link(kids[3], "F3") + "</td><td width='20%'>" +
      link(kids[4], "F4") + "</td><td width='20%'>" + link(kids[5], "F5") + "</td></tr></table>" +
      row_start + link(kids[0], "F6") +
      "</td><td width='20%'></td><td width='20%'></td><td width='20%'></td><td "
      "width='20%'></td></tr></table></td></tr></table>";
  const std::string group_b =
      "<a name='B'></a><table width='100%' border='0' cellpadding='5' cellspacing='5'><tr><td "
      "width='50' align='center' bgcolor='#F5F5F5'><span style='bold;font-size: 18px;color: "
      "#666666;font-family: Arial;'>B</span></td><td bgcolor='#F5F5F5'></td></tr></table>";
  EXPECT_EQ(ReadAnsi("sort_list_" + std::to_string(film) + ".html"),
            "<title>Video Site</title>标题 Video Site|Film|" + group_a + group_b +
                "|[quorvalen]db_list[/quorvalen]\r\n");
  EXPECT_EQ(Body(), "Film >> 生成HTML成功！");
  EXPECT_EQ(host_.server->ScriptTimeout(), 999999);
  EXPECT_TRUE(ConnectionDropped());
}

TEST_F(GeneratorTest, WithoutLettersTheFirstLevelBodyIsEmptyAndASecondRunOverwrites) {
  const int32_t film = AddCategory("Film");
  const std::string file = "sort_list_" + std::to_string(film) + ".html";
  WriteAnsi(file, "an older page, longer than the new one will be, to show the overwrite");
  ASSERT_EQ(Generate(26, std::to_string(film)), 0);
  const std::string expected =
      "<title>Video Site</title>标题 Video Site|Film||[quorvalen]db_list[/quorvalen]\r\n";
  EXPECT_EQ(ReadAnsi(file), expected);
  ASSERT_EQ(Generate(26, std::to_string(film)), 0);
  EXPECT_EQ(ReadAnsi(file), expected);
  EXPECT_EQ(Body(), "Film >> 生成HTML成功！");
}

TEST_F(GeneratorTest, ABadOrUnknownIdIsRefusedAndNoFileIsWritten) {
  for (int number : {23, 26}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(Generate(number, "x1"), kEndResponseSignal);
    EXPECT_EQ(Body(), kIllegalIdText);
    EXPECT_EQ(Generate(number, ""), kEndResponseSignal);
    EXPECT_EQ(Body(), kIllegalIdText);
    EXPECT_EQ(Generate(number, "42"), kEndResponseSignal);
    EXPECT_EQ(Body(), kRecordMissingText);
    EXPECT_TRUE(ConnectionDropped());
  }
  EXPECT_FALSE(fs::exists(site_ + "/list/list_42.html"));
  EXPECT_FALSE(fs::exists(site_ + "/sort_list_42.html"));
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(GeneratorTest, AMissingTemplateOrFolderIsLoggedAndWritesNothing) {
  const int32_t film = AddCategory("Film");
  fs::remove(site_ + "/template/sort_two_list.asp");
  ASSERT_EQ(Generate(23, std::to_string(film)), 0);
  EXPECT_EQ(Body(), "");
  fs::remove_all(site_ + "/template");
  ASSERT_EQ(Generate(26, std::to_string(film)), 0);
  EXPECT_EQ(Body(), "");
  WriteAnsi("template/sort_two_list.asp", kTemplate);
  fs::remove_all(site_ + "/list");
  ASSERT_EQ(Generate(23, std::to_string(film)), 0);
  EXPECT_EQ(Body(), "");
  EXPECT_FALSE(fs::exists(site_ + "/sort_list_" + std::to_string(film) + ".html"));

  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("\\admin\\create_sort_two_ok.asp, InitFunction3: "), std::string::npos);
  EXPECT_NE(lines[1].find("\\admin\\create_sort_one_ok.asp, InitFunction3: "), std::string::npos);
  EXPECT_NE(lines[2].find("\\admin\\create_sort_two_ok.asp, InitFunction3: "), std::string::npos);
}

}  // namespace
}  // namespace brisvane::testing
