// The run start pages: the rule list's gather link leads here with the
// rule id; the page shows the rule's site name above the host page's start
// form.
#include <string>

#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "gathering/run_common.h"
#include "gathering/run_pages.h"
#include "gathering_properties.h"

namespace brisvane::gathering {
namespace {

void ReadRuleName(Page& page, std::string_view table) {
  const std::string id = QueryText("id");
  page.Prop(kId) = Variant(id);
  if (!PassesIdTest(page.Prop(kId))) {
    CloseAndDrop(page, kConn);
    RefuseIllegalId();
  }
  // The id passed the id test: it can make the statement fail, not change it.
  ado::Recordset& rs =
      OpenRecordset(page, kRs, "select id,web from " + std::string(table) + " where id=" + id,
                    kKeysetCursor, kReadOnlyLock);
  const bool found = !HasNoRows(rs);
  if (found) page.Prop(kWeb) = rs.Value("web");
  CloseAndDrop(page, kRs);
  CloseAndDrop(page, kConn);
  if (found) return;
  Write(kRecordMissingAlert);
  EndResponse();
}

}  // namespace

void AddRunStartPages(ClassTable& table) {
  using rows::Own;
  using rows::WriteVariable;
  constexpr std::string_view kListTable = "gather_list_web", kIdTable = "gather_id_web";
  table.push_back(rows::Using(
      {kConn, kRs, kId, kWeb},
      rows::Row(66, "gather_list_db.asp", rows::Args::kSettings, "conn connstr rs id web",
                {rows::Prologue(), rows::Connect(), Own(ReadRuleName, kListTable),
                 WriteVariable("web"), WriteVariable("id")})));
  table.push_back(
      rows::Using({kConn, kRs, kId, kWeb},
                  rows::Row(52, "gather_id_db.asp", rows::Args::kSettings, "conn connstr rs id web",
                            {rows::Prologue(), rows::Connect(), Own(ReadRuleName, kIdTable),
                             WriteVariable("web"), WriteVariable("id")})));
}

}  // namespace brisvane::gathering
