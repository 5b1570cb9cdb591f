// The list-page gathering test page (gather_list_web_verify.asp) and run
// page (gather_list_db_ok.asp): their first blocks, which take the settings
// and the chosen rule's values, fetch result pages and cut their items.
#include <string>

#include "gathering/gathering_properties.h"
#include "gathering/run_common.h"
#include "gathering/run_list_items.h"
#include "gathering/run_pages.h"
#include "gathering/run_procedures.h"
#include "gathering/run_store.h"
#include "runtime/answers.h"
#include "runtime/class_rows.h"
#include "runtime/encoding.h"
#include "runtime/frame_blocks.h"
#include "runtime/global.h"
#include "runtime/page_db.h"

namespace brisvane::gathering {
namespace {

constexpr int32_t kListScriptTimeout = 9999999;

// Keyword, the keyword as it goes into the address, and the page range.
void PrepareListGathering(Page& page, bool run) {
  global::HostServer().SetScriptTimeout(kListScriptTimeout);
  if (run) page.Prop(kId) = Variant(QueryText("ID"));
  page.Prop(kKeyword) = Variant(QueryText("keyword", kTestKeyword));
  if (PropText(page, kCharset) == "utf-8") {
    Variant keyword = page.Prop(kKeyword);
    const Variant result = page.Call("GBToUTF8", keyword);
    page.Prop(kWord) = Variant(global::HostServer().URLEncode(CStr(ValueOf(result))));
  } else {
    page.Prop(kWord) = page.Prop(kKeyword);
  }
  global::HostSession().SetCodePage(936);
  page.Prop(kPageStart) = Variant(QueryText("Page_Start", "1"));
  page.Prop(kPageEnd) = Variant(QueryText("Page_End", "1"));
}

// Fetches result page `p` into G_Url and Html; false when it has no data.
bool FetchResultPage(Page& page, int64_t p) {
  page.Prop(kGUrl) = Variant(ResultPageAddress(page, p));
  EndIfTimedOut(page);
  Variant address = page.Prop(kGUrl);
  page.Prop(kHtml) = page.Call("GetHTTPPage", address);
  return !HoldsNoDataMarker(PropText(page, kHtml), PropText(page, kErrorHtml), false);
}

void WriteTestItem(Page& page) {
  const std::string image = PropText(page, kImageText);
  if (!image.empty()) {
    Write("<img src='http://" + HtmlEncode(image) +
          "' width='120' height='90' onerror=\"src='../image/image.gif'\"><br>");
  }
  Write(HtmlEncode(PropText(page, kTitleText)) + "<br>");
  Write(HtmlEncode(PropText(page, kContentText)) + "<br>");
  Write(HtmlEncode(PropText(page, kUrlText)) + "<br><br>");
}

void StoreListItem(Page& page) {
  page.Prop(kUrlText) = Variant(WithoutHttp(PropText(page, kUrlText)));
  GatheredItem item;
  item.title = PropText(page, kTitleText);
  item.content = PropText(page, kContentText);
  item.url = PropText(page, kUrlText);
  item.has_image = true;
  item.image = PropText(page, kImageText);
  StoreGatheredItem(page, item);
}

// The query's current (or first) and last page; false when one of them
// was refused.
bool ReadPageRange(Page& page, int64_t* current, int64_t* last) {
  return ReadWholeQuery(page, "Page_Start", PropText(page, kPageStart), current) &&
         ReadWholeQuery(page, "Page_End", PropText(page, kPageEnd), last);
}

// The next page lies within the range, so it fits.
std::string ChainingScript(Page& page, int64_t current) {
  return "<Script Language='JavaScript'>function Next_Page(){window.opener=null;"
         "location.replace('gather_list_db_ok.asp?ID=" +
         AddressValue(PropText(page, kId)) + "&Keyword=" + AddressValue(PropText(page, kKeyword)) +
         "&Page_Start=" + WholeText(WideWhole{current} + 1) +
         "&Page_End=" + AddressValue(PropText(page, kPageEnd)) + "');}setTimeout('Next_Page()'," +
         std::string(kChainDelayMs) + ")</Script>";
}

void WriteRunEnd(Page& page) {
  Write(GatherCompleteAlert("gather_list_db.asp", AddressValue(PropText(page, kId))));
}

}  // namespace

void ListTestBlock(Page& page, std::span<Variant> args) {
  CopyParameters(page, args);
  PrologueChecks(page, page.Label("InitFunction1"));
  PrepareListGathering(page, false);
  int64_t first = 0, last = 0;
  if (!ReadPageRange(page, &first, &last) || first > last) return;
  // Counted so that the last page of the 64-bit range ends the loop too.
  for (int64_t n = first;; ++n) {
    page.Prop(kN) = Variant(WholeText(n));
    if (FetchResultPage(page, n)) {
      CutListItems(page, [&page] { WriteTestItem(page); });
    } else {
      Write(kNoDataText);
    }
    if (n == last) break;
  }
}

void ListRunBlock(Page& page, std::span<Variant> args) {
  CopyParameters(page, args);
  PrologueChecks(page, page.Label("InitFunction1"));
  OpenPageConnection(page, "DB");
  PrepareListGathering(page, true);
  int64_t current = 0, last = 0;
  if (!ReadPageRange(page, &current, &last)) {
    WriteRunEnd(page);
    CloseAndDrop(page, kConn);
    return;
  }
  const std::string current_text = PropText(page, kPageStart);
  const RunPosition position = PositionOf(current, last);
  if (position != RunPosition::kMore) WriteRunEnd(page);
  if (position == RunPosition::kBeyond) {
    CloseAndDrop(page, kConn);
    return;
  }
  WriteProgress(current_text, WideWhole{last} - current);
  if (FetchResultPage(page, current)) {
    StoreGatheredPage(page, [&page] { CutListItems(page, [&page] { StoreListItem(page); }); });
  } else {
    Write("<br>第 " + HtmlEncode(current_text) + " 页找不到相关数据");
  }
  CloseAndDrop(page, kConn);
  if (position == RunPosition::kMore) Write(ChainingScript(page, current));
}

void AddListRunPages(ClassTable& table) {
  using rows::Join;
  const auto markup = rows::Filtration(Cleaning::kMarkup);
  table.push_back(rows::Using(
      {kUrl,         kGatherUrl, kNextPage,        kCharset, kErrorHtml, kCycBorder,
       kCycBorderSn, kVUrl,      kContentStart,    kKeyword, kPageStart, kPageEnd,
       kN,           kSn,        kCurrentLocation, kGUrl,    kHtml,      kImageText,
       kUrlText,     kTitleText, kContentText,     kWord},
      rows::Row(37, "gather_list_web_verify.asp", rows::Args::kSettings,
                RulePageProperties(
                    kListRuleValueNames,
                    "Keyword Page_Start Page_End N SN CurrentLocation G_Url Html ImageStart "
                    "ImageEnd ImageText UrlStart UrlEnd UrlText TitleStart TitleEnd TitleText "
                    "ContentStart ContentEnd ContentText Word"),
                {rows::OwnWithArguments(ListTestBlock), rows::WriteVariable("web"),
                 rows::WriteVariable("Keyword"), rows::WriteQueryString("id")},
                Join({markup}, ListFetchProcedures()))));
  table.push_back(rows::Using(
      {kWeb,
       kUrl,
       kGatherUrl,
       kNextPage,
       kCharset,
       kErrorHtml,
       kCycBorder,
       kCycBorderSn,
       kVUrl,
       kContentStart,
       kConn,
       kId,
       kKeyword,
       kPageStart,
       kPageEnd,
       kSn,
       kCurrentLocation,
       kGUrl,
       kHtml,
       kImageText,
       kUrlText,
       kTitleText,
       kContentText,
       kWord,
       kRs},
      rows::Row(54, "gather_list_db_ok.asp", rows::Args::kSettings,
                RulePageProperties(
                    kListRuleValueNames,
                    "conn connstr id Keyword Page_Start Page_End SN CurrentLocation G_Url "
                    "Html ImageStart ImageEnd ImageText UrlStart UrlEnd UrlText TitleStart "
                    "TitleEnd TitleText ContentStart ContentEnd ContentText Word rs"),
                {rows::OwnWithArguments(ListRunBlock)},
                Join(Join(StoreProcedures(), {markup}), ListFetchProcedures()))));
}

}  // namespace brisvane::gathering
