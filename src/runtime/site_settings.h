// The values every host page hands to the first block of its page object,
// in parameter order. The names are also the page properties they fill.
#ifndef BRISVANE_RUNTIME_SITE_SETTINGS_H_
#define BRISVANE_RUNTIME_SITE_SETTINGS_H_

#include <array>
#include <string_view>

namespace brisvane {

inline constexpr std::array<std::string_view, 13> kSiteSettingNames = {
    "WebSite_Title", "Web_Path",      "DB",         "Save_DB",    "QDB", "Source_Show",
    "Keyword_Add",   "Admin_Session", "Query_Word", "Query_Name", "I",   "Form_Word",
    "Form_Name",
};

}  // namespace brisvane

#endif  // BRISVANE_RUNTIME_SITE_SETTINGS_H_
