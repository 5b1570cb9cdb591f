// The page properties the keyword and record pages' own code reaches by
// name; each page's row lists those it uses, and the class table checks
// them.
#ifndef BRISVANE_PAGES_CATALOGUE_RECORDS_RECORD_PROPERTIES_H_
#define BRISVANE_PAGES_CATALOGUE_RECORDS_RECORD_PROPERTIES_H_

#include <string_view>

namespace brisvane::catalogue::records {

inline constexpr std::string_view kContent = "Content";
inline constexpr std::string_view kKeyword = "Keyword";
inline constexpr std::string_view kTime1 = "Time1";
inline constexpr std::string_view kTime2 = "Time2";
inline constexpr std::string_view kUrl = "Url";
inline constexpr std::string_view kAction = "action";
inline constexpr std::string_view kCountSql = "count_sql";
inline constexpr std::string_view kCurrentPage = "currentPage";
inline constexpr std::string_view kDbCount = "db_count";
inline constexpr std::string_view kId = "id";
inline constexpr std::string_view kListSql = "list_sql";
inline constexpr std::string_view kPage = "page";
inline constexpr std::string_view kSql = "sql";
inline constexpr std::string_view kTotalPut = "totalPut";
inline constexpr std::string_view kWhereSql = "where_sql";

}  // namespace brisvane::catalogue::records

#endif  // BRISVANE_PAGES_CATALOGUE_RECORDS_RECORD_PROPERTIES_H_
