// The rule edit forms: refusals, the shown values, the charset options, the
// required-field check, and that saving an unchanged form stores the same.
#include <string>

#include "frame/answers.h"
#include "frame/encoding.h"
#include "tests/gathering/rule_fixture.h"
#include "tests/support/form_html.h"

namespace brisvane::testing {
namespace {

bool Has(const std::string& body, const std::string& part) {
  return body.find(part) != std::string::npos;
}

TEST_F(RulePageTest, TheEditFormRefusesABadIdAndAnswersAMissingRule) {
  const char* const ids[] = {"abc", "", nullptr, "3"};
  for (int page : {32, 49}) {
    for (const char* id : ids) {
      SCOPED_TRACE(std::to_string(page) + " " + (id ? id : "(absent)"));
      NextRequest();
      if (id) Query({{"id", id}});
      EXPECT_EQ(RunPage(page), kEndResponseSignal);
      const bool missing = id && std::string(id) == "3";
      EXPECT_EQ(Body(), missing ? std::string(kRecordMissingAlert) : std::string(kIllegalIdText));
    }
  }
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(RulePageTest, TheListFormShowsTheRuleAsTyped) {
  ExecSql(db_,
          "insert into gather_list_web (web, url, gather_url, next_page, charset, error_html, "
          "cyc_border, cyc_border_sn, image_start, url_start, v_url, title_start, content_end) "
          "values ('A \"site\"', 'http://a/', 'http://a/?k=[keyword]&amp;p=[page]', '2', "
          "'gb2312', '</textarea>&nbsp;', '<li class=\"\"x\"\">', '1', NULL, '<a href=\"\"', "
          "'http://a/\"\"v\"\"', 't\"\"\"\"t', 'x')");
  Query({{"id", "1"}});
  ASSERT_EQ(RunPage(32), 0);
  const std::string body = Body();
  const std::pair<const char*, const char*> shown[] = {
      {"web", "A \"site\""},  // as typed, shown as stored
      {"gather_url", "http://a/?k=[keyword]&amp;p=[page]"},
      {"error_html", "</textarea>&nbsp;"},  // shown and posted back unchanged
      {"cyc_border", "<li class=\"x\">"},   // doubled quotes shown single
      {"image_start", ""},                  // Null
      {"url_start", "<a href=\""},
      {"v_url", "http://a/\"v\""},
      {"title_start", "t\"\"t"},  // four quotes show as two
      {"title_filtration", ""},
      {"content_end", "x"},
      {"id", "1"},
  };
  for (const auto& [name, value] : shown) {
    EXPECT_EQ(SubmittedValue(body, name), value) << name;
  }
  EXPECT_TRUE(Has(body, "&lt;/textarea&gt;&amp;nbsp;</textarea>"));
  EXPECT_TRUE(Has(body, "<option value=\"gb2312\" selected>简体中文(GB2312)</option>"));
  EXPECT_EQ(body.find(" selected"), body.rfind(" selected"));
  EXPECT_EQ(
      body.rfind("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n", 0),
      0u);
  EXPECT_TRUE(Has(body, "<b>采集信息管理 - 列表采集网站修改</b>"));
  EXPECT_TRUE(Has(body,
                  "<form name=\"form\" method=\"post\" action=\"gather_list_web_edit_ok.asp\" "
                  "onSubmit=\"return check();\">"));
  EXPECT_TRUE(Has(body,
                  "<input type=\"text\" name=\"next_page\" id=\"next_page\" value=\"2\" "
                  "size=\"5\" maxlength=\"5\"> * 注："));
  EXPECT_TRUE(Has(body, "使用\u201C,\u201D符号分隔"));
  EXPECT_TRUE(Has(body, "4、一般情况下开始标识字符字数码必须大于结束标识字符数，否则错误；"));
  EXPECT_EQ(page_->Prop("rs").AsObject(), nullptr);
  EXPECT_EQ(page_->Prop("conn").AsObject(), nullptr);
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(RulePageTest, OnlyAnExactCharsetIsMarked) {
  ExecSql(db_,
          "insert into gather_id_web (web, charset) values ('a', 'UTF-8'), ('b', NULL), "
          "('c', 'big5')");
  for (int id : {1, 2, 3}) {
    SCOPED_TRACE(id);
    NextRequest();
    Query({{"id", std::to_string(id)}});
    ASSERT_EQ(RunPage(49), 0);
    const bool marked = Has(Body(), "<option value=\"big5\" selected>繁体中文(Big5)</option>");
    EXPECT_EQ(marked, id == 3);
    EXPECT_EQ(Has(Body(), " selected"), id == 3);
  }
}

TEST_F(RulePageTest, TheCheckScriptAsksForTheRequiredFieldsInOrder) {
  ExecSql(db_, "insert into gather_list_web (web) values ('a')");
  ExecSql(db_, "insert into gather_id_web (web) values ('a')");
  const struct {
    int page;
    std::vector<std::string> required;
    std::vector<std::string> absent;
  } forms[] = {
      {32,
       {"web", "url", "gather_url", "next_page", "error_html", "cyc_border", "cyc_border_sn",
        "url_start", "url_end", "title_start", "title_end"},
       {}},
      {49,
       {"web", "url", "gather_url", "error_html", "title_start", "title_end"},
       {"next_page", "cyc_border", "cyc_border_sn", "image_start", "v_url"}},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.page);
    NextRequest();
    Query({{"id", "1"}});
    ASSERT_EQ(RunPage(form.page), 0);
    const std::string body = Body();
    size_t last = 0;
    for (const std::string& field : form.required) {
      const size_t at = body.find("if (document.form." + field + ".value == \"\") {");
      ASSERT_NE(at, std::string::npos) << field;
      EXPECT_GT(at, last) << field;
      last = at;
    }
    EXPECT_TRUE(Has(body,
                    "    alert(\"请输入网站网址！\");\r\n    document.form.url.focus();\r\n"
                    "    return false;\r\n"));
    for (const std::string& field : form.absent) {
      EXPECT_FALSE(Has(body, "name=\"" + field + "\"")) << field;
    }
  }
}

// The form goes through a browser's reading of its HTML and back, for
// texts with line breaks at either end (a marker copied from page source
// often starts with one).
TEST_F(RulePageTest, SavingAnUnchangedFormStoresTheSameText) {
  ExecSql(db_,
          "insert into gather_list_web (web, url, gather_url, next_page, charset, error_html, "
          "cyc_border, cyc_border_sn, url_start, url_end, v_url, title_start, title_end, "
          "image_start, content_start) values ('W \"1\"', 'u', 'g', '1', 'utf-8', "
          "char(13, 10) || '<div class=\"\"none\"\">', 'c' || char(13, 10), '1', "
          "'<a href=\"\"', '\"\">', 'http://v/\"\"x\"\"', '<b>', '</b>', '   ', "
          "char(13, 10, 13, 10) || '<p>')");
  ExecSql(db_,
          "insert into gather_id_web (web, url, gather_url, charset, error_html, title_start, "
          "title_end, content_end) values ('I', 'u', 'g', 'big5', char(13, 10) || '<h1>404', "
          "char(10) || '<h2>', '</h2>', '&amp;' || char(13))");
  const struct {
    const char* table;
    int edit_page;
    int save_page;
    std::vector<std::string> columns;
  } kinds[] = {
      {"gather_list_web",
       32,
       33,
       {"web",
        "url",
        "gather_url",
        "next_page",
        "charset",
        "error_html",
        "cyc_border",
        "cyc_border_sn",
        "image_start",
        "image_end",
        "url_start",
        "url_end",
        "url_filtration",
        "v_url",
        "title_start",
        "title_end",
        "title_filtration",
        "content_start",
        "content_end",
        "content_filtration"}},
      {"gather_id_web",
       49,
       50,
       {"web", "url", "gather_url", "charset", "error_html", "title_start", "title_end",
        "content_start", "content_end"}},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.table);
    NextRequest();
    Query({{"id", "1"}});
    ASSERT_EQ(RunPage(kind.edit_page), 0);
    const std::string form = Body();
    std::vector<std::string> before;
    NextRequest();
    for (const std::string& column : kind.columns) {
      before.push_back(TextOrNull(Stored(kind.table, 1, column)));
      const bool select = column == "charset";
      Post({{column, select ? before.back() : SubmittedValue(form, column)}});
    }
    Post({{"id", "1"}});
    ASSERT_EQ(RunPage(kind.save_page), 0);
    for (size_t i = 0; i < kind.columns.size(); ++i) {
      // A lone CR or LF comes back as the CR LF a browser sends for each.
      EXPECT_EQ(TextOrNull(Stored(kind.table, 1, kind.columns[i])), CrLfLineBreaks(before[i]))
          << kind.columns[i];
    }
  }
}

}  // namespace
}  // namespace brisvane::testing
