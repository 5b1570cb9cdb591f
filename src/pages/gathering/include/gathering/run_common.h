// Small steps the gathering test and run pages share: reading the query,
// writing, the no-data test, the run's end test and the values that go
// into a chaining address.
#ifndef BRISVANE_GATHERING_RUN_COMMON_H_
#define BRISVANE_GATHERING_RUN_COMMON_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/page.h"
#include "frame/page_db.h"
#include "gathering/run_numbers.h"
#include "values/variant.h"

namespace brisvane::gathering {

// The test keyword, used when a run or test is asked without one.
inline constexpr std::string_view kTestKeyword = "蓝橙舟";
inline constexpr std::string_view kNoDataText = "找不到相关数据";
inline constexpr std::string_view kGatherCompleteMessage = "采集完成！";
// A run page waits this long before it asks for its next page or id.
inline constexpr std::string_view kChainDelayMs = "1000";

// The query-string value; `fallback` when it is empty.
// The end of a gathering run: back to the run's start page for the rule,
// "gather_list_db.asp" or "gather_id_db.asp".
std::string GatherCompleteAlert(std::string_view start_page, std::string_view rule_id);

std::string QueryText(std::string_view name, std::string_view fallback = {});
void Write(std::string_view text);

// True when `marker` occurs in the fetched `html`. An empty page holds no
// marker; an empty marker is in every other page.
bool HoldsNoDataMarker(std::string_view html, std::string_view marker, bool exact_case);

// An id or page number of the query, `text` read from the query parameter
// `name`, as an exact whole number. Text that is no number raises Type
// mismatch, as the arithmetic on it would. A number that is not whole or
// lies beyond the 64-bit range is refused before anything is fetched: one
// log line under the page's first block, and false, after which the page
// answers as it does for a range that is done.
bool ReadWholeQuery(Page& page, std::string_view name, const std::string& text, int64_t* out);

// Where a run stands with the current and the last page or id. Equal
// numbers (so "07" ends a run that counted to 7) make the last request; a
// current number beyond the last one leaves nothing to gather.
enum class RunPosition { kMore, kLast, kBeyond };
RunPosition PositionOf(int64_t current, int64_t last);

// A safe point of the gathering pages (frame/safe_point.h): before each
// fetch and at each step of their item and id loops. All of them lie in the
// pages' first block, whose label the time-out's log line carries.
void EndIfTimedOut(Page& page);

// A value for a chaining or completion address: URL-encoded in the code
// page the next request is read in (the session's), then escaped for the
// script string it stands in.
std::string AddressValue(std::string_view value);

// "Running page N" (`current` as the query gave it) and the pages or ids
// still waiting.
void WriteProgress(const std::string& current, WideWhole waiting);

}  // namespace brisvane::gathering

#endif  // BRISVANE_GATHERING_RUN_COMMON_H_
