// Date-time values as day serials (days from 1899-12-30, local time) and
// their text form in the general form of the server's locale (zh-CN:
// "2026/12/8 9:05:03"; a date without time of day prints the date alone,
// a time without a date the time alone).
#ifndef BRISVANE_VALUES_DATE_TIME_H_
#define BRISVANE_VALUES_DATE_TIME_H_

#include <string>
#include <string_view>

#include "values/variant.h"

namespace brisvane {

struct CivilTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
};

DateValue DateFromCivil(const CivilTime& t);
CivilTime CivilFromDate(DateValue d);  // rounded to the second

// The current local date and time.
DateValue Now();

// General date text ("2026/12/8 9:05:03").
std::string DateText(DateValue d);

// Reads "2026/12/8 9:05:03", "2026-12-08 09:05:03", "2026-12-08T09:05:03",
// a date alone or a time alone. False when the text is no date.
bool ParseDateText(std::string_view text, DateValue* out);

}  // namespace brisvane

#endif  // BRISVANE_VALUES_DATE_TIME_H_
