// The pages keep the SQL of the original engine. This step rewrites the few
// constructs of that dialect that SQLite does not speak, and nothing else:
//   select top N ...      ->  select ... limit N
//   #2026/12/8 9:05:03#   ->  '2026-12-08 09:05:03'
// Text inside quotes and bracketed names is never touched.
#ifndef BRISVANE_PLATFORM_SQL_DIALECT_H_
#define BRISVANE_PLATFORM_SQL_DIALECT_H_

#include <string>
#include <string_view>

#include "runtime/variant.h"

namespace brisvane::sql {

// The statement in SQLite's dialect. Raises a platform error for a date
// literal that is not a date or has no closing "#".
std::string Translate(std::string_view statement);

// The stored form of a date-time: "YYYY-MM-DD HH:MM:SS", which sorts and
// compares as text in time order. A date without time of day gets 00:00:00.
std::string StoredDateText(DateValue d);

// One past the quoted run or bracketed name that starts at `pos` (at a
// ', ", ` or [); a doubled closing quote stands for itself. An unclosed run
// ends the text.
size_t QuotedEnd(std::string_view s, size_t pos);

}  // namespace brisvane::sql

#endif  // BRISVANE_PLATFORM_SQL_DIALECT_H_
