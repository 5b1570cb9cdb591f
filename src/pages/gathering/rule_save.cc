// The insert and update pages of both rule kinds: the posted fields are
// stored in table order, the marker and filter fields with their double
// quotes doubled, the optional ones as Null when left empty. After a save
// the answer has the browser load the include generator in a small frame.
#include "gathering/rule_save.h"

#include <string>

#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "gathering/rule_include_text.h"
#include "gathering_properties.h"
#include "rule_records.h"

namespace brisvane::gathering::rules {
namespace {

// The optional fields' page variables: the posted value after `filtration`.
void FillOptionalVariables(Page& page, const RuleKind& kind) {
  for (const RuleField& field : kind.fields) {
    if (field.stored != Stored::kDoubledOrNull) continue;
    Variant value(Posted(field.column));
    page.Prop(field.variable) = page.Call("filtration", value);
  }
}

// Every field of the current or new row, in table order.
void StoreFields(Page& page, const RuleKind& kind, ado::Recordset& rs) {
  for (const RuleField& field : kind.fields) {
    switch (field.stored) {
      case Stored::kAsTyped:
        rs.SetValue(field.column, Variant(Posted(field.column)));
        break;
      case Stored::kDoubled: {
        Variant value(Posted(field.column));
        rs.SetValue(field.column, page.Call("filtration", value));
        break;
      }
      case Stored::kDoubledOrNull: {
        const Variant& value = page.Prop(field.variable);
        const bool empty = value.IsString() && value.AsString().empty();
        rs.SetValue(field.column, empty ? Variant::Null() : value);
        break;
      }
    }
  }
}

// A posted value that the include file's code page cannot hold would reach
// the test and run pages changed; such a rule is refused before anything
// is stored.
void RefuseUnwritableText(Page& page, const RuleKind& kind) {
  for (const RuleField& field : kind.fields) {
    if (FitsAnsiCodePage(Posted(field.column))) continue;
    CloseAndDrop(page, kConn);
    global::HostResponse().Write(kUnwritableRuleAlert);
    EndResponse();
  }
}

void AnswerSaved(const RuleKind& kind, std::string_view alert) {
  Response& response = global::HostResponse();
  response.Write(FrameLine(kind));
  response.Write(alert);
}

}  // namespace

void InsertRule(Page& page, const RuleKind& kind) {
  RefuseUnwritableText(page, kind);
  FillOptionalVariables(page, kind);
  ado::Recordset& rs = OpenRules(
      page, "select * from " + std::string(kind.table) + " where id is null", ado::kLockOptimistic);
  rs.AddNew();
  StoreFields(page, kind, rs);
  rs.Update();
  CloseRecordsAndConnection(page);
  AnswerSaved(kind, AlertAndGo(kAddedMessage, kind.manage_page));
}

void UpdateRule(Page& page, const RuleKind& kind) {
  page.Prop(kId) = Variant(Posted("id"));
  if (!PassesIdTest(page.Prop(kId))) {
    CloseAndDrop(page, kConn);
    RefuseIllegalId();
  }
  RefuseUnwritableText(page, kind);
  FillOptionalVariables(page, kind);
  ado::Recordset& rs = OpenRules(
      page, "select * from " + std::string(kind.table) + " where id=" + CStr(page.Prop(kId)),
      ado::kLockOptimistic);
  if (NoRecord(page)) {
    CloseRecordsAndConnection(page);
    global::HostResponse().Write(kRecordMissingAlert);
    EndResponse();
  }
  StoreFields(page, kind, rs);
  rs.Update();
  CloseRecordsAndConnection(page);
  AnswerSaved(kind, AlertAndBack(kChangedMessage));
}

void AddRuleSavePages(ClassTable& table) {
  using rows::Own;
  const auto list = std::cref(ListRules());
  const auto id = std::cref(IdRules());
  const auto quote_doubling = rows::Filtration(Cleaning::kQuoteDoubling);
  // The add forms are frame blocks only.
  table.push_back(rows::Row(25, "gather_list_web_add.asp", rows::Args::kSettings, "",
                            {rows::Prologue(), rows::Empty()}));
  table.push_back(rows::Row(48, "gather_id_web_add.asp", rows::Args::kSettings, "",
                            {rows::Prologue(), rows::Empty()}));
  table.push_back(rows::Using(
      {kConn, kRs},
      rows::Row(31, "gather_list_web_add_ok.asp", rows::Args::kSettings,
                "conn connstr rs Image_Start Image_End Url_Filtration V_Url "
                "Title_Filtration Content_Start Content_End Content_Filtration",
                {rows::Prologue(), rows::Connect(), Own(InsertRule, list)}, {quote_doubling})));
  table.push_back(rows::Using(
      {kConn, kRs},
      rows::Row(47, "gather_id_web_add_ok.asp", rows::Args::kSettings,
                "conn connstr rs Content_Start Content_End",
                {rows::Prologue(), rows::Connect(), Own(InsertRule, id)}, {quote_doubling})));
  table.push_back(rows::Using(
      {kConn, kRs, kId},
      rows::Row(33, "gather_list_web_edit_ok.asp", rows::Args::kSettings,
                "conn connstr rs id Image_Start Image_End Url_Filtration V_Url "
                "Title_Filtration Content_Start Content_End Content_Filtration",
                {rows::Prologue(), rows::Connect(), Own(UpdateRule, list)}, {quote_doubling})));
  table.push_back(rows::Using(
      {kConn, kRs, kId},
      rows::Row(50, "gather_id_web_edit_ok.asp", rows::Args::kSettings,
                "conn connstr rs id Content_Start Content_End",
                {rows::Prologue(), rows::Connect(), Own(UpdateRule, id)}, {quote_doubling})));
}

}  // namespace brisvane::gathering::rules
