// The list-page gathering test page (gather_list_web_verify.asp) and run
// page (gather_list_db_ok.asp): their first blocks, which take the settings
// and the chosen rule's values, fetch result pages and cut their items.
#include <string>

#include "gathering/run_common.h"
#include "gathering/run_list_items.h"
#include "gathering/run_pages.h"
#include "gathering/run_store.h"
#include "runtime/answers.h"
#include "runtime/encoding.h"
#include "runtime/frame_blocks.h"
#include "runtime/global.h"

namespace brisvane::gathering {
namespace {

constexpr int32_t kListScriptTimeout = 9999999;

// Keyword, the keyword as it goes into the address, and the page range.
void PrepareListGathering(Page& page, bool run) {
  global::HostServer().SetScriptTimeout(kListScriptTimeout);
  if (run) page.Prop("id") = Variant(QueryText("ID"));
  page.Prop("Keyword") = Variant(QueryText("keyword", kTestKeyword));
  if (PropText(page, "Charset") == "utf-8") {
    Variant keyword = page.Prop("Keyword");
    const Variant result = page.Call("GBToUTF8", keyword);
    page.Prop("Word") = Variant(global::HostServer().URLEncode(CStr(ValueOf(result))));
  } else {
    page.Prop("Word") = page.Prop("Keyword");
  }
  global::HostSession().SetCodePage(936);
  page.Prop("Page_Start") = Variant(QueryText("Page_Start", "1"));
  page.Prop("Page_End") = Variant(QueryText("Page_End", "1"));
}

// Fetches result page `p` into G_Url and Html; false when it has no data.
bool FetchResultPage(Page& page, int64_t p) {
  page.Prop("G_Url") = Variant(ResultPageAddress(page, p));
  EndIfTimedOut(page);
  Variant address = page.Prop("G_Url");
  page.Prop("Html") = page.Call("GetHTTPPage", address);
  return !HoldsNoDataMarker(PropText(page, "Html"), PropText(page, "Error_Html"), false);
}

void WriteTestItem(Page& page) {
  const std::string image = PropText(page, "ImageText");
  if (!image.empty()) {
    Write("<img src='http://" + HtmlEncode(image) +
          "' width='120' height='90' onerror=\"src='../image/image.gif'\"><br>");
  }
  Write(HtmlEncode(PropText(page, "TitleText")) + "<br>");
  Write(HtmlEncode(PropText(page, "ContentText")) + "<br>");
  Write(HtmlEncode(PropText(page, "UrlText")) + "<br><br>");
}

void StoreListItem(Page& page) {
  page.Prop("UrlText") = Variant(WithoutHttp(PropText(page, "UrlText")));
  GatheredItem item;
  item.title = PropText(page, "TitleText");
  item.content = PropText(page, "ContentText");
  item.url = PropText(page, "UrlText");
  item.has_image = true;
  item.image = PropText(page, "ImageText");
  StoreGatheredItem(page, item);
}

// The query's current (or first) and last page; false when one of them
// was refused.
bool ReadPageRange(Page& page, int64_t* current, int64_t* last) {
  return ReadWholeQuery(page, "Page_Start", PropText(page, "Page_Start"), current) &&
         ReadWholeQuery(page, "Page_End", PropText(page, "Page_End"), last);
}

// The next page lies within the range, so it fits.
std::string ChainingScript(Page& page, int64_t current) {
  return "<Script Language='JavaScript'>function Next_Page(){window.opener=null;"
         "location.replace('gather_list_db_ok.asp?ID=" +
         AddressValue(PropText(page, "id")) +
         "&Keyword=" + AddressValue(PropText(page, "Keyword")) +
         "&Page_Start=" + WholeText(WideWhole{current} + 1) +
         "&Page_End=" + AddressValue(PropText(page, "Page_End")) + "');}setTimeout('Next_Page()'," +
         std::string(kChainDelayMs) + ")</Script>";
}

void WriteRunEnd(Page& page) {
  Write(GatherCompleteAlert("gather_list_db.asp", AddressValue(PropText(page, "id"))));
}

}  // namespace

void ListTestBlock(Page& page, const BlockSpec&, std::span<Variant> args) {
  CopyParameters(page, args);
  PrologueChecks(page, page.Label("InitFunction1"));
  PrepareListGathering(page, false);
  int64_t first = 0, last = 0;
  if (!ReadPageRange(page, &first, &last) || first > last) return;
  // Counted so that the last page of the 64-bit range ends the loop too.
  for (int64_t n = first;; ++n) {
    page.Prop("N") = Variant(WholeText(n));
    if (FetchResultPage(page, n)) {
      CutListItems(page, [&page] { WriteTestItem(page); });
    } else {
      Write(kNoDataText);
    }
    if (n == last) break;
  }
}

void ListRunBlock(Page& page, const BlockSpec&, std::span<Variant> args) {
  CopyParameters(page, args);
  PrologueChecks(page, page.Label("InitFunction1"));
  OpenPageConnection(page, "DB");
  PrepareListGathering(page, true);
  int64_t current = 0, last = 0;
  if (!ReadPageRange(page, &current, &last)) {
    WriteRunEnd(page);
    CloseAndDrop(page, "conn");
    return;
  }
  const std::string current_text = PropText(page, "Page_Start");
  const RunPosition position = PositionOf(current, last);
  if (position != RunPosition::kMore) WriteRunEnd(page);
  if (position == RunPosition::kBeyond) {
    CloseAndDrop(page, "conn");
    return;
  }
  WriteProgress(current_text, WideWhole{last} - current);
  if (FetchResultPage(page, current)) {
    StoreGatheredPage(page, [&page] { CutListItems(page, [&page] { StoreListItem(page); }); });
  } else {
    Write("<br>第 " + HtmlEncode(current_text) + " 页找不到相关数据");
  }
  CloseAndDrop(page, "conn");
  if (position == RunPosition::kMore) Write(ChainingScript(page, current));
}

}  // namespace brisvane::gathering
