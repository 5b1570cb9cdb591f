// The ID-range gathering test page (gather_id_web_verify.asp) and run page
// (gather_id_db_ok.asp): their first blocks, which take the settings and
// the chosen rule's values, fetch the page of each id and cut its title and
// description.
#include <string>
#include <vector>

#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/encoding.h"
#include "frame/frame_blocks.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "gathering/run_common.h"
#include "gathering/run_list_items.h"
#include "gathering/run_pages.h"
#include "gathering/run_procedures.h"
#include "gathering/run_store.h"
#include "gathering_properties.h"
#include "platform/ado.h"
#include "values/text.h"

namespace brisvane::gathering {
namespace {

constexpr int32_t kTestScriptTimeout = 999999;
constexpr int32_t kRunScriptTimeout = 9999999;

std::string CutBetween(Page& page, std::string_view start, std::string_view end) {
  std::vector<Variant> args = {page.Prop(kHtml), page.Prop(start), page.Prop(end)};
  Variant cut = page.Call("GetText", args);
  return CStr(page.Call("filtration", cut));
}

// Fetches the page of id `id` into G_Url and Html and cuts its texts;
// false when the page has no data.
bool GatherId(Page& page, const std::string& id) {
  page.Prop(kGUrl) = Variant(text::Replace(PropText(page, kGatherUrl), "[id]", id));
  Variant address = page.Prop(kGUrl);
  page.Prop(kHtml) = page.Call("GetHTTPPage", address);
  if (HoldsNoDataMarker(PropText(page, kHtml), PropText(page, kErrorHtml), true)) return false;
  page.Prop(kTitleText) = Variant(CutBetween(page, "Title_Start", "Title_End"));
  if (!PropText(page, kContentStart).empty()) {
    page.Prop(kContentText) = Variant(CutBetween(page, "Content_Start", "Content_End"));
  } else {
    page.Prop(kContentText) = page.Prop(kTitleText);
  }
  return true;
}

void ForgetId(Page& page) {
  for (std::string_view name : {"G_Url", "Html", "TitleText", "ContentText"}) {
    page.Prop(name) = Variant("");
  }
}

void WriteTestId(Page& page, bool has_data) {
  const std::string address = HtmlEncode(PropText(page, kGUrl));
  if (!has_data) {
    Write(std::string(kNoDataText) + "<br>" + address + "<br><br>");
    return;
  }
  Write(HtmlEncode(PropText(page, kTitleText)) + "<br>");
  Write(HtmlEncode(PropText(page, kContentText)) + "<br>");
  Write(address + "<br><br>");
}

// The query's current (or first) id, last id and ids handled before; false
// when one of them was refused.
struct IdRange {
  int64_t current = 0, last = 0, handled = 0;
};

bool ReadIdRange(Page& page, bool run, IdRange* range) {
  return ReadWholeQuery(page, "ID_Start", PropText(page, kIdStart), &range->current) &&
         ReadWholeQuery(page, "ID_End", PropText(page, kIdEnd), &range->last) &&
         (!run || ReadWholeQuery(page, "DB_Num", PropText(page, kDbNum), &range->handled));
}

// The last request records the run's range in its rule: the first id (the
// last one less the ids handled before), " - " and the last id.
void RecordRange(Page& page, const IdRange& range) {
  const WideWhole first = WideWhole{range.last} - range.handled;
  const std::string text = WholeText(first) + " - " + PropText(page, kIdEnd);
  const std::vector<Variant> params = {Variant(text), page.Prop(kId)};
  ExecuteStatement(page, "update gather_id_web set range=? where id=?", params);
}

void WriteNoData(const std::string& id) { Write("<br>第 " + HtmlEncode(id) + " 页找不到相关数据"); }

// The next id lies within the range, so it fits; the count is written in
// full even where the next request will refuse it.
std::string ChainingScript(Page& page, const IdRange& range) {
  return "<Script Language='JavaScript'>function Next_Page(){window.opener=null;"
         "location.replace('gather_id_db_ok.asp?ID=" +
         AddressValue(PropText(page, kId)) +
         "&ID_Start=" + WholeText(WideWhole{range.current} + 1) +
         "&DB_Num=" + WholeText(WideWhole{range.handled} + 1) +
         "&ID_End=" + AddressValue(PropText(page, kIdEnd)) + "');}setTimeout('Next_Page()'," +
         std::string(kChainDelayMs) + ")</Script>";
}

void WriteRunEnd(Page& page) {
  Write(GatherCompleteAlert("gather_id_db.asp", AddressValue(PropText(page, kId))));
}

}  // namespace

void IdTestBlock(Page& page, std::span<Variant> args) {
  CopyParameters(page, args);
  PrologueChecks(page, page.Label("InitFunction1"));
  if (QueryText("Action") != "ok") return;
  global::HostServer().SetScriptTimeout(kTestScriptTimeout);
  page.Prop(kIdStart) = Variant(QueryText("ID_Start"));
  page.Prop(kIdEnd) = Variant(QueryText("ID_End"));
  IdRange range;
  if (!ReadIdRange(page, false, &range) || range.current > range.last) return;
  // Counted so that the last id of the 64-bit range ends the loop too.
  for (int64_t n = range.current;; ++n) {
    EndIfTimedOut(page);
    const std::string id = WholeText(n);
    page.Prop(kN) = Variant(id);
    WriteTestId(page, GatherId(page, id));
    ForgetId(page);
    if (n == range.last) break;
  }
}

void IdRunBlock(Page& page, std::span<Variant> args) {
  CopyParameters(page, args);
  PrologueChecks(page, page.Label("InitFunction1"));
  OpenPageConnection(page, "DB");
  global::HostServer().SetScriptTimeout(kRunScriptTimeout);
  page.Prop(kId) = Variant(QueryText("ID"));
  page.Prop(kIdStart) = Variant(QueryText("ID_Start"));
  page.Prop(kIdEnd) = Variant(QueryText("ID_End"));
  page.Prop(kDbNum) = Variant(QueryText("DB_Num", "0"));
  IdRange range;
  if (!ReadIdRange(page, true, &range)) {
    WriteRunEnd(page);
    CloseAndDrop(page, kConn);
    return;
  }
  const std::string current = PropText(page, kIdStart);
  const RunPosition position = PositionOf(range.current, range.last);
  if (position == RunPosition::kLast) RecordRange(page, range);
  if (position != RunPosition::kMore) WriteRunEnd(page);
  if (position == RunPosition::kBeyond) {
    CloseAndDrop(page, kConn);
    return;
  }
  WriteProgress(current, WideWhole{range.last} - range.current);
  EndIfTimedOut(page);
  if (GatherId(page, current)) {
    page.Prop(kGUrl) = Variant(WithoutHttp(PropText(page, kGUrl)));
    GatheredItem item{PropText(page, kTitleText), PropText(page, kContentText),
                      PropText(page, kGUrl)};
    if (!StoreGatheredItem(page, item)) WriteNoData(current);
  } else {
    WriteNoData(current);
  }
  ForgetId(page);
  CloseAndDrop(page, kConn);
  if (position == RunPosition::kMore) Write(ChainingScript(page, range));
}

void AddIdRunPages(ClassTable& table) {
  using rows::Join;
  // These two pages log their cleaning as "Filtration".
  const auto markup = rows::Filtration(Cleaning::kMarkup, "Filtration");
  table.push_back(rows::Using(
      {kGatherUrl, kCharset, kErrorHtml, kContentStart, kIdStart, kIdEnd, kN, kGUrl, kHtml,
       kTitleText, kContentText},
      rows::Row(43, "gather_id_web_verify.asp", rows::Args::kSettings,
                RulePageProperties(
                    kIdRuleValueNames,
                    "ID_Start ID_End N G_Url Html TitleStart TitleEnd TitleText ContentStart "
                    "ContentEnd ContentText"),
                {rows::OwnWithArguments(IdTestBlock), rows::WriteVariable("web"),
                 rows::WriteQueryString("id")},
                Join({markup}, IdFetchProcedures()))));
  table.push_back(rows::Using(
      {kWeb, kUrl, kGatherUrl, kCharset, kErrorHtml, kContentStart, kConn, kId, kIdStart, kIdEnd,
       kDbNum, kGUrl, kHtml, kTitleText, kContentText, kRs},
      rows::Row(53, "gather_id_db_ok.asp", rows::Args::kSettings,
                RulePageProperties(
                    kIdRuleValueNames,
                    "conn connstr id ID_Start ID_End DB_Num G_Url Html TitleStart TitleEnd "
                    "TitleText ContentStart ContentEnd ContentText rs"),
                {rows::OwnWithArguments(IdRunBlock)},
                Join(Join(StoreProcedures(), {markup}), IdFetchProcedures()))));
}

}  // namespace brisvane::gathering
