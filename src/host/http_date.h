// Dates in HTTP headers ("Sun, 06 Nov 1994 08:49:37 GMT").
#ifndef BRISVANE_HOST_HTTP_DATE_H_
#define BRISVANE_HOST_HTTP_DATE_H_

#include <ctime>
#include <string>

#include "values/variant.h"

namespace brisvane::host {

std::string HttpDate(std::time_t when);
// A local date-time of the component as seconds since the epoch.
std::time_t TimeOfLocalDate(DateValue local);

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_HTTP_DATE_H_
