// The page properties the category and publishing pages' own code reaches
// by name; each page's row lists those it uses, and the class table checks
// them.
#ifndef BRISVANE_PAGES_CATALOGUE_CATEGORIES_CATEGORY_PROPERTIES_H_
#define BRISVANE_PAGES_CATALOGUE_CATEGORIES_CATEGORY_PROPERTIES_H_

#include <string_view>

namespace brisvane::catalogue::categories {

inline constexpr std::string_view kAlphabeticalId = "alphabetical_id";
inline constexpr std::string_view kDbList = "db_list";
inline constexpr std::string_view kFso = "fso";
inline constexpr std::string_view kId = "id";
inline constexpr std::string_view kLocality = "locality";
inline constexpr std::string_view kNn = "nn";
inline constexpr std::string_view kQhtml = "qhtml";
inline constexpr std::string_view kQtemplate = "qtemplate";
inline constexpr std::string_view kQuorvalen = "quorvalen";
inline constexpr std::string_view kRsa = "rsa";
inline constexpr std::string_view kSort = "sort";
inline constexpr std::string_view kSortId = "sort_id";
inline constexpr std::string_view kSortList = "sort_list";

}  // namespace brisvane::catalogue::categories

#endif  // BRISVANE_PAGES_CATALOGUE_CATEGORIES_CATEGORY_PROPERTIES_H_
