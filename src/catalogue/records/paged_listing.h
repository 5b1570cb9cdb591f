// The listing block of the three paged list pages (keywords, record search,
// record list) and their pager family. One algorithm; each page describes
// its queries, its return address and its pager links as data.
#ifndef BRISVANE_CATALOGUE_RECORDS_PAGED_LISTING_H_
#define BRISVANE_CATALOGUE_RECORDS_PAGED_LISTING_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/page.h"
#include "runtime/variant.h"

namespace brisvane::catalogue::records {

// The properties every paged listing page has, after its own.
inline constexpr std::string_view kPagedListingProperties =
    "db_count page pn currentPage sql totalPut TotalPages";

struct ListingKind {
  int rows_per_page = 20;
  // The keyword and list pages start the measured span in the listing
  // block; the search page starts it in its condition block.
  bool starts_clock = true;
  // Runs before the count; builds what the queries need (may be null).
  void (*prepare)(Page& page) = nullptr;
  std::string (*count_sql)(Page& page) = nullptr;
  // The list query: "top N" on the first page, the whole list otherwise.
  std::string (*list_sql)(Page& page, bool first_page) = nullptr;
  // Values for the "?" marks of both queries (may be null: none).
  std::vector<Variant> (*params)(Page& page) = nullptr;
  // The page's own address for the given page number, values URL-encoded.
  std::string (*return_address)(Page& page, const std::string& page_number) = nullptr;
};

// The listing block: count (or take the count the links carry), open the
// requested page of rows, let `showContent` and `showpage` write them, store
// the return address and write the elapsed seconds.
void PagedListing(Page& page, const ListingKind& kind);

struct PagerKind {
  // The query part of the link to page `p` ("?page=2&db_count=45");
  // `first_link` for the link labelled first page, which some pagers
  // write without the total so that the next request counts again.
  std::string (*link)(Page& page, int64_t p, bool first_link) = nullptr;
  std::string_view summary_word;  // "条记录 页次："
};

// The pager `showpage` (totalnumber, maxperpage): first and previous,
// next and last as links or plain text, then the summary.
void Pager(Page& page, std::span<Variant> args, const PagerKind& kind);

// The page's current time in seconds, on a clock that never jumps.
double ClockSeconds();
// Seconds with six decimals, digits grouped by thousands: "0.015625".
std::string ElapsedText(double seconds);

// A request value URL-encoded for a link or a stored address.
std::string UrlEncoded(const Variant& value);

}  // namespace brisvane::catalogue::records

#endif  // BRISVANE_CATALOGUE_RECORDS_PAGED_LISTING_H_
