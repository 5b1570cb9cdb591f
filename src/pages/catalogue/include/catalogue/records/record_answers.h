// The answers of the record pages alone: the refusal of a hand-made record
// whose address is already stored, and the purges' confirmations.
#ifndef BRISVANE_CATALOGUE_RECORDS_RECORD_ANSWERS_H_
#define BRISVANE_CATALOGUE_RECORDS_RECORD_ANSWERS_H_

#include <string>
#include <string_view>

namespace brisvane::catalogue::records {

// From the purge of the untitled records.
inline constexpr std::string_view kPurgedMessage = "数据删除成功！";

// A hand-made record whose address another record holds; `address` is
// shown between the curly quotation marks, as stored (without "http://").
std::string DuplicateUrlAlert(std::string_view address);
// From the purge by site: the records from `site` were deleted.
std::string PurgedFromSiteAlert(std::string_view site);

}  // namespace brisvane::catalogue::records

#endif  // BRISVANE_CATALOGUE_RECORDS_RECORD_ANSWERS_H_
