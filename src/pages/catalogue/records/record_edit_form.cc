// db_edit.asp: the edit form of one video record, filled with its values,
// with the client check that db_edit_ok.asp relies on.
#include <string>

#include "catalogue/records/record_pages.h"
#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/encoding.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "record_properties.h"

namespace brisvane::catalogue::records {
namespace {

constexpr std::string_view kHead =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n"
    "<link href=\"css/style.css\" rel=\"stylesheet\" type=\"text/css\">\r\n"
    "<table width=\"100%\" border=\"0\" cellpadding=\"5\" cellspacing=\"5\">\r\n"
    "<tr><td bgcolor=\"#7998DF\"><font color=\"#FFFFFF\"><b>采集信息管理 - 数据修改</b></font>"
    "</td></tr>\r\n</table>\r\n"
    "<table width=\"100%\" height=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"5\">\r\n"
    "<tr><td valign=\"top\">\r\n";

// Tests the fields in order; the first failure alerts, focuses the field
// and keeps the form from being sent.
constexpr std::string_view kCheckScript =
    "<script language=\"javascript\">\r\n"
    "function check() {\r\n"
    "  var f = document.forms[\"form\"];\r\n"
    "  if (f.title.value == \"\") { alert(\"请输入标题！\"); f.title.focus(); return false; }\r\n"
    "  if (f.content.value.length > 150) { alert(\"描述字数超出限制！\"); f.content.focus(); "
    "return false; }\r\n"
    "  if (f.url.value == \"\") { alert(\"请输入网址！\"); f.url.focus(); return false; }\r\n"
    "  if (f.source.value == \"\") { alert(\"请输入来源网站！\"); f.source.focus(); "
    "return false; }\r\n"
    "  if (f.source_url.value == \"\") { alert(\"请输入来源网站网址！\"); f.source_url.focus(); "
    "return false; }\r\n"
    "  return true;\r\n"
    "}\r\n"
    "</script>\r\n";

constexpr std::string_view kTail = "</table>\r\n</form>\r\n</td></tr>\r\n</table>\r\n";

std::string Row(std::string_view label, std::string_view cell, std::string_view height = {}) {
  std::string row = "<tr><td align=\"right\"";
  if (!height.empty()) row += " height=\"" + std::string(height) + "\"";
  row += ">";
  row.append(label);
  row += "</td><td>";
  row.append(cell);
  row += "</td></tr>\r\n";
  return row;
}

// A text input whose element id is its name.
std::string TextInput(std::string_view name, std::string_view attributes,
                      const std::string& value) {
  std::string input = "<input name=\"";
  input.append(name).append("\" type=\"text\" id=\"").append(name).append("\" ");
  input.append(attributes).append(" value=\"").append(value).append("\">");
  return input;
}

std::string FormText(const ado::Recordset& rs, const std::string& id) {
  auto field = [&rs](std::string_view name) { return HtmlEncode(FieldText(rs.Value(name))); };
  std::string form =
      "<form name=\"form\" method=\"post\" action=\"db_edit_ok.asp\" "
      "onsubmit=\"return check();\">\r\n"
      "<table width=\"100%\" border=\"0\" cellpadding=\"3\" cellspacing=\"0\">\r\n";
  form += Row("标题：", TextInput("title", "size=\"50\" maxlength=\"50\"", field("title")) + " *");
  // The line feed after the opening tag is the one the parser drops, so
  // that a description starting with a line break keeps it.
  const std::string area = "<textarea name=\"content\" id=\"textarea2\" cols=\"41\" rows=\"5\">\n";
  form += Row("描述：", area + field("content") + "</textarea>", "75");
  form += Row("网址：",
              "http://" + TextInput("url", "size=\"41\" maxlength=\"255\"", field("url")) + "*");
  form += Row("来源网站：", TextInput("source", "maxlength=\"25\"", field("source")) + "*http://" +
                                TextInput("source_url", "maxlength=\"255\"", field("source_url")) +
                                "*");
  const std::string buttons =
      "<input type=\"submit\" value=\"确定\"> <input type=\"reset\" id=\"r3\" value=\"重写\">";
  form += Row(
      "",
      buttons + "<input name=\"id\" type=\"hidden\" id=\"id\" value=\"" + HtmlEncode(id) + "\">",
      "30");
  return form;
}

void EditForm(Page& page) {
  page.Prop(kId) = Variant(global::HostRequest().QueryString().Item("id"));
  if (!PassesIdTest(page.Prop(kId))) {
    CloseAndDrop(page, kConn);
    RefuseIllegalId();
  }
  const std::string id = CStr(page.Prop(kId));
  // The id passed the id test: it cannot change the statement.
  OpenRecordset(page, kRs, "select * from db where id=" + id, kKeysetCursor, kReadOnlyLock);
  if (HasNoRows(RecordsetOf(page))) {
    CloseAndDrop(page, kRs);
    CloseAndDrop(page, kConn);
    global::HostResponse().Write(kRecordMissingAlert);
    EndResponse();
  }
  std::string html(kHead);
  html += kCheckScript;
  html += FormText(RecordsetOf(page), id);
  html += kTail;
  global::HostResponse().Write(html);
  CloseAndDrop(page, kRs);
  CloseAndDrop(page, kConn);
}

}  // namespace

void AddRecordEditFormPage(ClassTable& table) {
  table.push_back(rows::Using(
      {kConn, kRs, kId}, rows::Row(61, "db_edit.asp", rows::Args::kSettings, "conn connstr rs id",
                                   {rows::Prologue(), rows::Connect(), rows::Own(EditForm)})));
}

}  // namespace brisvane::catalogue::records
