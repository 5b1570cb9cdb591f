#include "catalogue/records/paged_listing.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "catalogue/records/record_properties.h"
#include "runtime/answers.h"
#include "runtime/global.h"
#include "runtime/page_db.h"

namespace brisvane::catalogue::records {
namespace {

// A whole number as the smallest classic type that holds it.
Variant WholeNumber(int64_t n) {
  if (n >= INT16_MIN && n <= INT16_MAX) return Variant(static_cast<int16_t>(n));
  if (n >= INT32_MIN && n <= INT32_MAX) return Variant(static_cast<int32_t>(n));
  return Variant(static_cast<double>(n));
}

// The total the links carry, or else the count of the matching rows. A
// carried total is taken as it is: the links made it from an earlier count.
void TakeTotal(Page& page, const ListingKind& kind, const std::vector<Variant>& params) {
  page.Prop(kDbCount) = Variant(global::HostRequest().QueryString().Item("db_count"));
  if (!CStr(page.Prop(kDbCount)).empty()) return;
  auto count = ExecuteQuery(page, kind.count_sql(page), params);
  page.Prop(kDbCount) =
      (count->Eof() || count->Bof()) ? Variant(int32_t{0}) : count->Value("db_count");
  CloseAndDrop(count);
}

// The requested page number; it decides which list query runs, before it
// is corrected into the list. It is converted to a 32-bit whole number (by
// the usual rules: halves to the even neighbour, text, empty or out of range
// refused): a 16-bit one would stop the pager at page 32,767.
void TakePageNumber(Page& page) {
  const RequestCollection& query = global::HostRequest().QueryString();
  if (!query.Has("page")) {
    page.Prop(kPage) = Variant();
    page.Prop(kCurrentPage) = Variant(int16_t{1});
    return;
  }
  page.Prop(kPage) = Variant(query.Item("page"));
  page.Prop(kCurrentPage) = Variant(CLng(page.Prop(kPage)));
}

void ShowRowsAndPager(Page& page, int rows_per_page) {
  page.Call("showContent");
  std::vector<Variant> args = {page.Prop(kTotalPut), Variant(int16_t(rows_per_page))};
  page.Call("showpage", args);
}

// The page shown, corrected into the list, with its rows and its pager.
void ShowPage(Page& page, int rows_per_page) {
  page.Prop(kTotalPut) = Variant(CDbl(page.Prop(kDbCount)));
  const double total = CDbl(page.Prop(kTotalPut));
  int64_t current = CLng(page.Prop(kCurrentPage));
  if (current < 1) current = 1;
  if (static_cast<double>((current - 1) * rows_per_page) > total) {
    // The last page; whole-number division and remainder round the total
    // first, as the classic operators do.
    const int64_t whole = CLng(page.Prop(kTotalPut));
    current = whole / rows_per_page + (whole % rows_per_page != 0 ? 1 : 0);
  }
  page.Prop(kCurrentPage) = WholeNumber(current);
  const int64_t offset = (current - 1) * rows_per_page;
  if (current != 1 && static_cast<double>(offset) < total) {
    // Only a carried total beyond the table's rows gets here with more.
    if (offset > INT32_MAX) RaiseRuntime(kErrOverflow);
    RecordsetOf(page).Move(static_cast<int32_t>(offset));
  } else if (current != 1) {
    page.Prop(kCurrentPage) = Variant(int16_t{1});
  }
  ShowRowsAndPager(page, rows_per_page);
}

// The action pages return to this address: the page shown, or the one
// requested when there were no rows. It carries no total, so a return
// counts again.
void StoreReturnAddressOf(Page& page, const ListingKind& kind) {
  StoreReturnAddress(kind.return_address(page, CStr(page.Prop(kCurrentPage))));
}

}  // namespace

double ClockSeconds() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

std::string ElapsedText(double seconds) {
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.6f", seconds);
  std::string plain(digits);
  const size_t point = plain.find('.');
  const size_t sign = (!plain.empty() && plain[0] == '-') ? 1 : 0;
  std::string out = plain.substr(0, sign);
  for (size_t i = sign; i < point; ++i) {
    if (i > sign && (point - i) % 3 == 0) out += ',';
    out += plain[i];
  }
  return out + plain.substr(point);
}

std::string UrlEncoded(const Variant& value) {
  return global::HostServer().URLEncode(FieldText(value));
}

void PagedListing(Page& page, const ListingKind& kind) {
  if (kind.starts_clock) page.Prop(kTime1) = Variant(ClockSeconds());
  if (kind.prepare) kind.prepare(page);
  const std::vector<Variant> params = kind.params ? kind.params(page) : std::vector<Variant>();
  TakeTotal(page, kind, params);
  TakePageNumber(page);
  const bool first_page = CLng(page.Prop(kCurrentPage)) == 1;
  page.Prop(kSql) = Variant(kind.list_sql(page, first_page));
  OpenRecordset(page, kRs, CStr(page.Prop(kSql)), kKeysetCursor, kReadOnlyLock, params);
  if (!HasNoRows(RecordsetOf(page))) ShowPage(page, kind.rows_per_page);
  StoreReturnAddressOf(page, kind);
  page.Prop(kTime2) = Variant(ClockSeconds());
  const double elapsed = CDbl(page.Prop(kTime2)) - CDbl(page.Prop(kTime1));
  global::HostResponse().Write(ElapsedText(elapsed) + " 秒");
}

}  // namespace brisvane::catalogue::records
