#include "values/date_time.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace brisvane {
namespace {

// Days from 1970-01-01 for a proleptic Gregorian date.
long DaysFromCivil(long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, int* y, int* m, int* d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long yy = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(yy + (*m <= 2));
}

constexpr long kEpochOffset = 25569;  // 1970-01-01 as a day serial

}  // namespace

DateValue DateFromCivil(const CivilTime& t) {
  const long days =
      DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) +
      kEpochOffset;
  const double frac = (t.hour * 3600.0 + t.minute * 60.0 + t.second) / 86400.0;
  // Serials before 1899-12-30 keep the time as a positive fraction of a
  // negative day number, as the classic representation does.
  return DateValue{days >= 0 ? days + frac : days - frac};
}

CivilTime CivilFromDate(DateValue d) {
  double whole = std::trunc(d.serial);
  double frac = std::fabs(d.serial - whole);
  long secs = std::lround(frac * 86400.0);
  if (secs >= 86400) {
    secs -= 86400;
    whole += d.serial >= 0 ? 1 : -1;
  }
  CivilTime t;
  CivilFromDays(static_cast<long>(whole) - kEpochOffset, &t.year, &t.month, &t.day);
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  return t;
}

DateValue Now() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateFromCivil(CivilTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                 local.tm_hour, local.tm_min, local.tm_sec});
}

std::string DateText(DateValue d) {
  const CivilTime t = CivilFromDate(d);
  const bool has_date = std::trunc(d.serial) != 0;
  const bool has_time = t.hour != 0 || t.minute != 0 || t.second != 0;
  char buf[64];
  std::string out;
  if (has_date || !has_time) {
    std::snprintf(buf, sizeof buf, "%d/%d/%d", t.year, t.month, t.day);
    out = buf;
  }
  if (has_time) {
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", t.hour, t.minute, t.second);
    if (!out.empty()) out += ' ';
    out += buf;
  }
  return out;
}

namespace {

bool ReadInt(std::string_view s, size_t* pos, int max_digits, int* out) {
  size_t start = *pos;
  int v = 0;
  while (*pos < s.size() && *pos - start < static_cast<size_t>(max_digits) && s[*pos] >= '0' &&
         s[*pos] <= '9') {
    v = v * 10 + (s[*pos] - '0');
    ++*pos;
  }
  if (*pos == start) return false;
  *out = v;
  return true;
}

bool ReadTime(std::string_view s, size_t* pos, CivilTime* t) {
  if (!ReadInt(s, pos, 2, &t->hour) || *pos >= s.size() || s[*pos] != ':') return false;
  ++*pos;
  if (!ReadInt(s, pos, 2, &t->minute)) return false;
  t->second = 0;
  if (*pos < s.size() && s[*pos] == ':') {
    ++*pos;
    if (!ReadInt(s, pos, 2, &t->second)) return false;
  }
  return t->hour < 24 && t->minute < 60 && t->second < 60;
}

}  // namespace

bool ParseDateText(std::string_view s, DateValue* out) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  size_t pos = 0;
  CivilTime t;
  bool has_date = false;
  size_t save = pos;
  int y, m, d;
  if (ReadInt(s, &pos, 4, &y) && pos < s.size() && (s[pos] == '/' || s[pos] == '-')) {
    const char sep = s[pos++];
    if (!ReadInt(s, &pos, 2, &m) || pos >= s.size() || s[pos] != sep) return false;
    ++pos;
    if (!ReadInt(s, &pos, 2, &d)) return false;
    if (m < 1 || m > 12 || d < 1 || d > 31) return false;
    t.year = y;
    t.month = m;
    t.day = d;
    // Reject days past the end of the month (2026/2/30).
    if (CivilFromDate(DateFromCivil(t)).day != d) return false;
    has_date = true;
  } else {
    pos = save;
  }
  if (has_date && pos < s.size()) {
    if (s[pos] != ' ' && s[pos] != 'T') return false;
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == 'T')) ++pos;
  }
  if (pos < s.size()) {
    if (!ReadTime(s, &pos, &t)) return false;
  } else if (!has_date) {
    return false;
  }
  if (pos != s.size()) return false;
  *out = DateFromCivil(t);
  return true;
}

}  // namespace brisvane
