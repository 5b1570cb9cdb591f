// The values every host page hands to the first block of its page object,
// in parameter order, and the rule values that the gathering test and run
// pages take after them. The names are also the page properties they fill.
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

// One list-gathering rule, in the order of its fields (33 arguments in all).
inline constexpr std::array<std::string_view, 20> kListRuleValueNames = {
    "web",
    "Url",
    "Gather_Url",
    "Next_Page",
    "Charset",
    "Error_Html",
    "Cyc_Border",
    "Cyc_Border_SN",
    "Image_Start",
    "Image_End",
    "Url_Start",
    "Url_End",
    "Url_Filtration",
    "V_Url",
    "Title_Start",
    "Title_End",
    "Title_Filtration",
    "Content_Start",
    "Content_End",
    "Content_Filtration",
};

// One ID-range gathering rule (22 arguments in all).
inline constexpr std::array<std::string_view, 9> kIdRuleValueNames = {
    "web",         "Url",       "Gather_Url",    "Charset",     "Error_Html",
    "Title_Start", "Title_End", "Content_Start", "Content_End",
};

}  // namespace brisvane

#endif  // BRISVANE_RUNTIME_SITE_SETTINGS_H_
