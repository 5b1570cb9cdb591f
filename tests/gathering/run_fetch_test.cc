// The fetch and cut procedures of the gathering pages, called by name on a
// page object as the pages' blocks call them, with the gathered site served
// from a loopback fixture server.
#include <gtest/gtest.h>

#include "gathering/run_procedures.h"
#include "platform/http_fetch.h"
#include "tests/gathering/run_fixture.h"

namespace brisvane::testing {
namespace {

class FetchProceduresTest : public GatheringRunTest {
 protected:
  Variant Call(Page& page, std::string_view name, std::vector<Variant> args) {
    return page.Invoke(name, args);
  }
  Variant Fetch(const std::string& charset, const std::string& address) {
    auto page = Create(37);
    page->Prop("Charset") = Variant(charset);
    return Call(*page, "GetHTTPPage", {Variant(address)});
  }
};

TEST_F(FetchProceduresTest, PagesInEachRuleCharsetDecodeToTheSameCharacters) {
  const struct {
    const char* charset;
    int code_page;
    const char* text;
  } cases[] = {
      {"gb2312", 936, "蓝橙舟电影 喆"},  // GBK-only characters decode too
      {"utf-8", 65001, "蓝橙舟电影 喆"},
      {"big5", 950, "藍色電影"},
      {"iso-8859-1", 1252, "Café €"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.charset);
    web_.Page(std::string("/") + c.charset, codepage::Encode(c.text, c.code_page));
    const Variant text = Fetch(c.charset, web_.Url(std::string("/") + c.charset));
    EXPECT_EQ(CStr(text), std::string("") + c.text);
  }
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(FetchProceduresTest, DecodedTextKeepsTabAndLineBreaksButNoOtherControlBytes) {
  web_.Page("/controls", std::string("a\0b\x01\tc\r\nd\x1b[1m\x1f\x7f\xe8\x93\x9d", 18));
  EXPECT_EQ(CStr(Fetch("utf-8", web_.Url("/controls"))), "ab\tc\r\nd[1m\x7f蓝");
}

TEST_F(FetchProceduresTest, AFailedFetchGivesEmptyAndLogsNothing) {
  web_.Page("/error", "trouble", 500);
  web_.Redirect("/to-file", "file:///etc/passwd");
  HeldPort refusing;
  const std::string unreachable = refusing.Url("/x");
  for (const std::string& address :
       {web_.Url("/missing"), web_.Url("/error"), web_.Url("/to-file"), unreachable,
        std::string("ftp://127.0.0.1/x"), std::string("")}) {
    SCOPED_TRACE(address);
    EXPECT_TRUE(Fetch("gb2312", address).IsEmpty());
  }
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(FetchProceduresTest, TheEndOfTheResponsePassesThroughEveryStepOfTheFetch) {
  web_.Page("/page", "text");
  int created = 0;
  server_->before_create = [&created](std::string_view prog_id) {
    ++created;
    if (NamesEqual(prog_id, "MSXML2.XMLHTTP.4.0")) RaiseEndResponse();
  };
  auto page = Create(37);
  page->Prop("Charset") = Variant("utf-8");
  try {
    Call(*page, "GetHTTPPage", {Variant(web_.Url("/page"))});
    ADD_FAILURE() << "the fetch went on after the end of the response";
  } catch (const ScriptError& e) {
    EXPECT_TRUE(e.IsEndResponse());
  }
  EXPECT_EQ(created, 1);  // no further request object was tried
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(FetchProceduresTest, AnUnknownCharsetGivesEmptyWithOneLineFromTheDecoder) {
  web_.Page("/page", "text");
  EXPECT_TRUE(Fetch("gb-2312", web_.Url("/page")).IsEmpty());
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("    \\admin\\gather_list_web_verify.asp, BytesToBstr: "),
            std::string::npos)
      << lines[0];
}

TEST_F(FetchProceduresTest, AnAnswerBeyondTheByteCapIsAFailedFetch) {
  server_->platform.fetch_limits.max_body_bytes = 1000;
  web_.Page("/big", std::string(5000, 'x'));
  EXPECT_TRUE(Fetch("utf-8", web_.Url("/big")).IsEmpty());
}

TEST_F(FetchProceduresTest, GBToUTF8SwitchesTheResponseSoTheKeywordEncodesAsUtf8) {
  auto page = Create(54);
  EXPECT_EQ(CStr(Call(*page, "GBToUTF8", {Variant("蓝橙舟")})), "蓝橙舟");
  EXPECT_EQ(host_.response->code_page, 65001);
  EXPECT_EQ(server_->URLEncode("蓝橙舟"), "%E8%93%9D%E6%A9%99%E8%88%9F");
  EXPECT_EQ(CLng(Call(*page, "GBToUTF8", {Variant(int32_t{7})})), 7);
}

TEST_F(FetchProceduresTest, DefinedFiltrationRemovesEachPieceIgnoringCase) {
  const struct {
    const char* text;
    const char* list;
    const char* cleaned;
  } cases[] = {
      {"Hello World", "o w,L", "heord"},
      {"ABC", "x", "abc"},  // lower-cased though nothing matched
      {"ABC", "", "ABC"},   // no pieces: unchanged
      {"Trailer HD Movie hd", "trailer ,hd", " movie "},
      {"a,b", "a,,b", ","},  // an empty piece removes nothing
      {"电影预告片", "预告", "电影片"},
  };
  auto page = Create(37);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<Variant> args = {Variant(c.text), Variant(c.list)};
    EXPECT_EQ(CStr(page->Invoke("DefinedFiltration", args)), c.cleaned);
    EXPECT_EQ(CStr(args[0]), c.cleaned);  // written back
  }
  std::vector<Variant> args = {Variant("x"), Variant("a,b")};
  page->Invoke("DefinedFiltration", args);
  ASSERT_TRUE(args[1].IsArray());
  EXPECT_EQ(args[1].Items().size(), 2u);
  EXPECT_EQ(CStr(args[1][1]), "b");
}

TEST_F(FetchProceduresTest, GetTextCutsTheFirstPlainTextBetweenTheMarkers) {
  const struct {
    const char* html;
    const char* start;
    const char* end;
    const char* cut;  // nullptr: Empty
  } cases[] = {
      {"<TD CLASS=T>Great Movie</TD>", "<td class=t>", "</td>", "great movie"},
      {"<td class=t><b>Bold</b></td>", "<td class=t>", "</td>", nullptr},
      {"<td class=t><b>x</b></td><td class=t>Second\nLine</td>", "<td class=t>", "</td>",
       "second\nline"},
      // "." stands for any character; the marker text removed afterwards is
      // the literal one, so what "." matched stays.
      {"<h1 id=a-1>Name</h1>", "<h1 id=a.1>", "</h1>", "<h1 id=a-1>name"},
      {"<h1 id=a.1>Name</h1>", "<h1 id=a.1>", "</h1>", "name"},
      {"<p>电影</p>", "<P>", "</P>", "电影"},
      {"", "<p>", "</p>", nullptr},
  };
  auto page = Create(43);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.html);
    const Variant cut = Call(*page, "GetText", {Variant(c.html), Variant(c.start), Variant(c.end)});
    if (c.cut) {
      EXPECT_EQ(CStr(cut), c.cut);
    } else {
      EXPECT_TRUE(cut.IsEmpty()) << CStr(cut);
    }
  }
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(FetchProceduresTest, AMarkerThatBreaksThePatternGivesEmptyAndOneLogLine) {
  auto page = Create(53);
  std::vector<Variant> args = {Variant("<td (a>x</td>"), Variant("<td (a>"), Variant("</td>")};
  EXPECT_TRUE(page->Invoke("GetText", args).IsEmpty());
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\\admin\\gather_id_db_ok.asp, GetText: "), std::string::npos);
}

}  // namespace
}  // namespace brisvane::testing
