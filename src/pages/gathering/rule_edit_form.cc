#include "rule_edit_form.h"

#include <string>

#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/encoding.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "gathering_properties.h"
#include "rule_form_rows.h"
#include "rule_records.h"

namespace brisvane::gathering::rules {
namespace {

constexpr std::string_view kCrLf = "\r\n";

class PageWriter {
 public:
  explicit PageWriter(Response& response) : response_(response) {}
  void Line(std::string_view text) {
    std::string line(text);
    line.append(kCrLf);
    response_.Write(line);
  }

 private:
  Response& response_;
};

const RuleField* FieldOf(const RuleKind& kind, std::string_view column) {
  for (const RuleField& field : kind.fields) {
    if (field.column == column) return &field;
  }
  return nullptr;
}

// The value a control shows: the stored text, the doubled fields with their
// quotes undoubled, HTML-encoded; Null shows as empty.
std::string ShownValue(Page& page, const RuleKind& kind, std::string_view column) {
  Variant value = ValueOf(RecordsetOf(page).Value(column));
  const RuleField* field = FieldOf(kind, column);
  if (field && field->stored != Stored::kAsTyped) value = page.Call("filtration", value);
  return HtmlEncode(FieldText(value));
}

std::string Attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + std::string(value) + "\"";
}

// Only an exact match is marked; otherwise the browser shows the first.
std::string CharsetSelect(const std::string& stored) {
  std::string out = "<select name=\"charset\" id=\"charset\">";
  for (const CharsetOption& option : CharsetOptions()) {
    out += "<option value=\"" + std::string(option.value) + "\"";
    if (stored == option.value) out += " selected";
    out += ">" + std::string(option.text) + "</option>";
  }
  out += "</select>";
  return out;
}

std::string ControlHtml(Page& page, const RuleKind& kind, const FormRow& row) {
  if (row.control == Control::kCharsetSelect) {
    return CharsetSelect(FieldText(RecordsetOf(page).Value(row.column)));
  }
  const std::string shown = ShownValue(page, kind, row.column);
  if (row.control == Control::kTextArea) {
    // The parser drops one line feed right after the opening tag: this one,
    // so that a value starting with a line break keeps it.
    return "<textarea" + Attribute("name", row.column) + Attribute("id", row.column) +
           Attribute("cols", "50") + Attribute("rows", "3") + ">\n" + shown + "</textarea>";
  }
  std::string input = "<input type=\"text\"" + Attribute("name", row.column) +
                      Attribute("id", row.column) + Attribute("value", shown);
  if (row.size) input += Attribute("size", std::to_string(row.size));
  if (row.max_length) input += Attribute("maxlength", std::to_string(row.max_length));
  return input + ">";
}

void HelpRow(PageWriter& out, const FormRow& row) {
  if (row.help.empty()) return;
  out.Line("  <tr>");
  out.Line("    <td></td>");
  if (row.help.size() == 1) {
    out.Line("    <td>" + std::string(row.help[0]) + "</td>");
  } else {
    out.Line("    <td><table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
    for (std::string_view line : row.help)
      out.Line("      <tr><td>" + std::string(line) + "</td></tr>");
    out.Line("    </table></td>");
  }
  out.Line("  </tr>");
}

void CheckScript(PageWriter& out, const FormText& form) {
  out.Line("<script type=\"text/javascript\">");
  out.Line("function check() {");
  for (const RequiredField& field : form.required) {
    const std::string control = "document.form." + std::string(field.column);
    out.Line("  if (" + control + ".value == \"\") {");
    out.Line("    alert(\"" + std::string(field.alert) + "\");");
    out.Line("    " + control + ".focus();");
    out.Line("    return false;");
    out.Line("  }");
  }
  out.Line("}");
  out.Line("</script>");
}

void Form(PageWriter& out, Page& page, const RuleKind& kind, const FormText& form) {
  out.Line("<form name=\"form\" method=\"post\" action=\"" + std::string(kind.edit_ok_page) +
           "\" onSubmit=\"return check();\">");
  out.Line("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"3\">");
  for (const FormRow& row : form.rows) {
    out.Line("  <tr>");
    out.Line("    <td width=\"65\">" + std::string(row.label) + "</td>");
    std::string after(row.after);
    if (!after.empty()) after.insert(0, " ");
    out.Line("    <td>" + ControlHtml(page, kind, row) + after + "</td>");
    out.Line("  </tr>");
    HelpRow(out, row);
  }
  out.Line("  <tr>");
  out.Line("    <td></td>");
  out.Line(
      "    <td><input type=\"submit\" name=\"Submit\" value=\"确定\"> "
      "<input type=\"reset\" name=\"Reset\" value=\"重写\">"
      "<input type=\"hidden\" name=\"id\" id=\"id\" value=\"" +
      HtmlEncode(FieldText(page.Prop(kId))) + "\"></td>");
  out.Line("  </tr>");
  out.Line("</table>");
  out.Line("</form>");
}

void WritePage(Page& page, const RuleKind& kind) {
  const FormText& form = EditFormText(kind);
  PageWriter out(global::HostResponse());
  out.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">");
  out.Line("<link href=\"css/style.css\" rel=\"stylesheet\" type=\"text/css\">");
  out.Line("<table width=\"100%\" border=\"0\" cellpadding=\"5\" cellspacing=\"5\">");
  out.Line("  <tr>");
  out.Line("    <td bgcolor=\"#7998DF\"><font color=\"#FFFFFF\"><b>" + std::string(form.title) +
           "</b></font></td>");
  out.Line("  </tr>");
  out.Line("</table>");
  out.Line(
      "<table width=\"100%\" height=\"100%\" border=\"0\" cellspacing=\"5\" "
      "bgcolor=\"#FFFFFF\">");
  out.Line("  <tr>");
  out.Line("    <td valign=\"top\">");
  CheckScript(out, form);
  Form(out, page, kind, form);
  out.Line("    </td>");
  out.Line("  </tr>");
  out.Line("  <tr>");
  out.Line("    <td valign=\"top\"><table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
  for (std::string_view note : FormNotes())
    out.Line("      <tr><td>" + std::string(note) + "</td></tr>");
  out.Line("    </table></td>");
  out.Line("  </tr>");
  out.Line("</table>");
}

}  // namespace

void WriteEditForm(Page& page, const RuleKind& kind) {
  page.Prop(kId) = Variant(global::HostRequest().QueryString().Item("id"));
  if (!PassesIdTest(page.Prop(kId))) RefuseIllegalId();
  OpenRules(page, "select * from " + std::string(kind.table) + " where id=" + CStr(page.Prop(kId)),
            ado::kLockReadOnly);
  if (NoRecord(page)) {
    CloseRecordsAndConnection(page);
    global::HostResponse().Write(kRecordMissingAlert);
    EndResponse();
  }
  WritePage(page, kind);
  CloseRecordsAndConnection(page);
}

void AddRuleEditFormPages(ClassTable& table) {
  const auto undoubling = rows::Filtration(Cleaning::kQuoteUndoubling);
  table.push_back(rows::Using(
      {kConn, kRs, kId},
      rows::Row(
          32, "gather_list_web_edit.asp", rows::Args::kSettings, "conn connstr rs id",
          {rows::Prologue(), rows::Connect(), rows::Own(WriteEditForm, std::cref(ListRules()))},
          {undoubling})));
  table.push_back(rows::Using(
      {kConn, kRs, kId},
      rows::Row(49, "gather_id_web_edit.asp", rows::Args::kSettings, "conn connstr rs id",
                {rows::Prologue(), rows::Connect(), rows::Own(WriteEditForm, std::cref(IdRules()))},
                {undoubling})));
}

}  // namespace brisvane::gathering::rules
