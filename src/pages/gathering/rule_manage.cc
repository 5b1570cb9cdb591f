#include "rule_manage.h"

#include <string>

#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/encoding.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "gathering_properties.h"
#include "rule_records.h"

namespace brisvane::gathering::rules {
namespace {

constexpr std::string_view kCell = "              <td bgcolor=\"#FFFFFF\">";
constexpr std::string_view kCentredCell = "              <td bgcolor=\"#FFFFFF\" align=\"center\">";
constexpr std::string_view kCellEnd = "</td>\r\n";
constexpr std::string_view kVerifyWindow =
    "','left=0,top=0,height=400,width=650,toolbar=no,menubar=no,scrollbars=yes,"
    "resizable=no,location=no,status=no',0)";

std::string Cell(std::string_view start, std::string_view content) {
  std::string cell(start);
  cell.append(content);
  cell.append(kCellEnd);
  return cell;
}

std::string Link(std::string_view href, std::string_view id, std::string_view label) {
  std::string link = "<a href=\"";
  link.append(href);
  link.append(id);
  link += "\">";
  link.append(label);
  link += "</a>";
  return link;
}

std::string RuleRow(Page& page, const RuleKind& kind) {
  const std::string id = FieldText(page.Prop(kId));
  std::string row = "            <tr>\r\n";
  row += Cell(kCell, HtmlEncode(FieldText(page.Prop(kWeb))));
  if (kind.has_range) row += Cell(kCentredCell, HtmlEncode(FieldText(page.Prop(kRange))));
  std::string test = "<span style=\"cursor:hand;\" onClick=\"window.open ('";
  test.append(kind.verify_page);
  test += ".asp?id=" + id + "','";
  test.append(kind.verify_page);
  test.append(kVerifyWindow);
  test += "\">测试</span>";
  row += Cell(kCentredCell, test);
  row += Cell(kCentredCell, Link(std::string(kind.run_page) + "?id=", id, "采集"));
  row += Cell(kCentredCell, Link(std::string(kind.edit_page) + "?id=", id, "修改"));
  row += Cell(kCentredCell, "<a href=\"javascript:web_delete(" + id + ")\">删除</a>");
  row += "            </tr>\r\n            ";
  return row;
}

}  // namespace

void WriteRuleRows(Page& page, const RuleKind& kind) {
  const std::string columns = kind.has_range ? "id,web,range" : "id,web";
  ado::Recordset& rs = OpenRules(
      page, "select " + columns + " from " + std::string(kind.table) + " order by id desc",
      ado::kLockReadOnly);
  if (!NoRecord(page)) {
    // Bound once: each read of a page variable gives the current row's value.
    page.Prop(kId) = Variant(rs.FieldObject("id"));
    page.Prop(kWeb) = Variant(rs.FieldObject("web"));
    if (kind.has_range) page.Prop(kRange) = Variant(rs.FieldObject("range"));
    Response& response = global::HostResponse();
    while (!rs.Eof()) {
      response.Write(RuleRow(page, kind));
      rs.MoveNext();
    }
  }
  CloseRecordsAndConnection(page);
}

void DispatchRuleAction(Page& page) {
  if (global::HostRequest().QueryString().Item("action") == "del") page.Call("delete");
}

void DeleteRule(Page& page, const RuleKind& kind) {
  const Variant id(global::HostRequest().QueryString().Item("id"));
  if (!PassesIdTest(id)) {
    CloseAndDrop(page, kConn);
    RefuseIllegalId();
  }
  ExecuteStatement(page, "delete from " + std::string(kind.table) + " where id=" + CStr(id));
  CloseAndDrop(page, kConn);
  global::HostResponse().Write(AlertAndGo(kDeletedMessage, kind.manage_page));
}

void AddRuleManagePages(ClassTable& table) {
  using rows::Own;
  const auto list = std::cref(ListRules());
  const auto id = std::cref(IdRules());
  table.push_back(rows::Using(
      {kConn, kRs, kId, kWeb},
      rows::Row(35, "gather_list_web_manage.asp", rows::Args::kSettings, "conn connstr rs id web",
                {rows::Prologue(), rows::Connect(), rows::Empty(), Own(WriteRuleRows, list)})));
  table.push_back(rows::Using(
      {kConn, kRs, kId, kWeb, kRange},
      rows::Row(38, "gather_id_web_manage.asp", rows::Args::kSettings,
                "conn connstr rs id web range",
                {rows::Prologue(), rows::Connect(), rows::Empty(), Own(WriteRuleRows, id)})));
  table.push_back(rows::Using(
      {kConn}, rows::Row(34, "gather_list_web_ok.asp", rows::Args::kSettings, "conn connstr",
                         {rows::Prologue(), rows::Connect(), Own(DispatchRuleAction)},
                         {rows::Proc("delete", DeleteRule, list)})));
  table.push_back(rows::Using(
      {kConn}, rows::Row(42, "gather_id_web_ok.asp", rows::Args::kSettings, "conn connstr",
                         {rows::Prologue(), rows::Connect(), Own(DispatchRuleAction)},
                         {rows::Proc("delete", DeleteRule, id)})));
}

}  // namespace brisvane::gathering::rules
