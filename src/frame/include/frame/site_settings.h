// The values every host page hands to the first block of its page object,
// in parameter order. The names are also the page properties they fill.
#ifndef BRISVANE_FRAME_SITE_SETTINGS_H_
#define BRISVANE_FRAME_SITE_SETTINGS_H_

#include <array>
#include <string_view>

namespace brisvane {

inline constexpr std::array<std::string_view, 13> kSiteSettingNames = {
    "WebSite_Title", "Web_Path",      "DB",         "Save_DB",    "QDB", "Source_Show",
    "Keyword_Add",   "Admin_Session", "Query_Word", "Query_Name", "I",   "Form_Word",
    "Form_Name",
};

// The settings the pages' own code reaches by name.
inline constexpr std::string_view kWebSiteTitle = "WebSite_Title";
inline constexpr std::string_view kSourceShow = "Source_Show";
inline constexpr std::string_view kAdminSession = "Admin_Session";
// The counter of every page that loops.
inline constexpr std::string_view kCounter = "I";

}  // namespace brisvane

#endif  // BRISVANE_FRAME_SITE_SETTINGS_H_
