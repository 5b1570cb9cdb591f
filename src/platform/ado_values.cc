// Variants to SQLite values and back.
#include <sqlite3.h>

#include <limits>

#include "platform/ado_internal.h"
#include "platform/sql_dialect.h"
#include "values/date_time.h"
#include "values/object.h"
#include "values/script_error.h"

namespace brisvane::ado::internal {
namespace {

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && NamesEqual(s.substr(s.size() - tail.size()), tail);
}

// A date column takes a date, or a text or number that converts to one.
void BindDate(sqlite3_stmt* stmt, int index, const Variant& v) {
  DateValue d;
  if (v.type() == VarType::kString) {
    if (!ParseDateText(v.AsString(), &d)) {
      RaiseDriver("Data type mismatch: '" + v.AsString() + "' is not a date.");
    }
  } else {
    d = CDate(v);
  }
  const std::string text = sql::StoredDateText(d);
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

bool Digits(std::string_view s, size_t pos, size_t n, int* out) {
  int v = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  *out = v;
  return true;
}

// The stored form "YYYY-MM-DD HH:MM:SS", read without the general parser
// (every date a list shows goes through here).
bool ParseStoredDate(std::string_view s, DateValue* out) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  CivilTime t;
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' ||
      s[16] != ':' || !Digits(s, 0, 4, &t.year) || !Digits(s, 5, 2, &t.month) ||
      !Digits(s, 8, 2, &t.day) || !Digits(s, 11, 2, &t.hour) || !Digits(s, 14, 2, &t.minute) ||
      !Digits(s, 17, 2, &t.second)) {
    return false;
  }
  const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > kDays[t.month - 1] ||
      (t.month == 2 && t.day == 29 && !leap) || t.hour > 23 || t.minute > 59 || t.second > 59) {
    return false;
  }
  *out = DateFromCivil(t);
  return true;
}

}  // namespace

ColumnKind KindOf(const char* declared_type, std::string_view column_name) {
  if (!declared_type || !NamesEqual(declared_type, "TEXT")) return ColumnKind::kValue;
  if (NamesEqual(column_name, "time") || EndsWith(column_name, "_time")) return ColumnKind::kDate;
  return ColumnKind::kValue;
}

std::vector<Column> DescribeColumns(sqlite3_stmt* stmt) {
  const int n = sqlite3_column_count(stmt);
  std::vector<Column> columns(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    Column& c = columns[static_cast<size_t>(i)];
    const char* name = sqlite3_column_name(stmt, i);
    const char* table = sqlite3_column_table_name(stmt, i);
    const char* origin = sqlite3_column_origin_name(stmt, i);
    c.name = name ? name : "";
    c.table = table ? table : "";
    c.origin = origin ? origin : "";
    c.kind = KindOf(sqlite3_column_decltype(stmt, i), c.origin.empty() ? c.name : c.origin);
  }
  return columns;
}

void BindValue(sqlite3_stmt* stmt, int index, const Variant& in, ColumnKind kind) {
  const Variant v = in.IsObject() ? ValueOf(in) : in;
  if (v.IsEmpty() || v.IsNull()) {
    sqlite3_bind_null(stmt, index);
    return;
  }
  if (kind == ColumnKind::kDate) {
    BindDate(stmt, index, v);
    return;
  }
  switch (v.type()) {
    case VarType::kInteger:
      sqlite3_bind_int(stmt, index, v.AsInteger());
      break;
    case VarType::kLong:
      sqlite3_bind_int(stmt, index, v.AsLong());
      break;
    case VarType::kBoolean:
      sqlite3_bind_int(stmt, index, v.AsBoolean() ? -1 : 0);
      break;
    case VarType::kDouble:
      sqlite3_bind_double(stmt, index, v.AsDouble());
      break;
    case VarType::kDate: {
      const std::string text = sql::StoredDateText(v.AsDate());
      sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    case VarType::kString: {
      const std::string& s = v.AsString();
      sqlite3_bind_text(stmt, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      break;
    }
    default:
      RaiseRuntime(kErrTypeMismatch);
  }
}

void BindAll(sqlite3_stmt* stmt, std::span<const Variant> params) {
  if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(stmt)) {
    RaiseDriver("The statement takes " + std::to_string(sqlite3_bind_parameter_count(stmt)) +
                " parameters; " + std::to_string(params.size()) + " were given.");
  }
  for (size_t i = 0; i < params.size(); ++i) {
    BindValue(stmt, static_cast<int>(i + 1), params[i], ColumnKind::kValue);
  }
}

Variant ColumnValue(sqlite3_stmt* stmt, int index, ColumnKind kind) {
  switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_NULL:
      return Variant::Null();
    case SQLITE_INTEGER: {
      const sqlite3_int64 n = sqlite3_column_int64(stmt, index);
      if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) {
        return Variant(static_cast<int32_t>(n));
      }
      return Variant(static_cast<double>(n));
    }
    case SQLITE_FLOAT:
      return Variant(sqlite3_column_double(stmt, index));
    default: {
      const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
      std::string_view text(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt, index)));
      DateValue d;
      if (kind == ColumnKind::kDate && (ParseStoredDate(text, &d) || ParseDateText(text, &d))) {
        return Variant(d);
      }
      return Variant(text);
    }
  }
}

}  // namespace brisvane::ado::internal
