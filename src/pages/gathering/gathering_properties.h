// The page properties the gathering pages' own code reaches by name; each
// page's row lists those it uses, and the class table checks them.
#ifndef BRISVANE_PAGES_GATHERING_GATHERING_PROPERTIES_H_
#define BRISVANE_PAGES_GATHERING_GATHERING_PROPERTIES_H_

#include <string_view>

namespace brisvane::gathering {

inline constexpr std::string_view kCharset = "Charset";
inline constexpr std::string_view kContentText = "ContentText";
inline constexpr std::string_view kContentStart = "Content_Start";
inline constexpr std::string_view kCurrentLocation = "CurrentLocation";
inline constexpr std::string_view kCycBorder = "Cyc_Border";
inline constexpr std::string_view kCycBorderSn = "Cyc_Border_SN";
inline constexpr std::string_view kDbNum = "DB_Num";
inline constexpr std::string_view kErrorHtml = "Error_Html";
inline constexpr std::string_view kGUrl = "G_Url";
inline constexpr std::string_view kGatherUrl = "Gather_Url";
inline constexpr std::string_view kHtml = "Html";
inline constexpr std::string_view kIdEnd = "ID_End";
inline constexpr std::string_view kIdStart = "ID_Start";
inline constexpr std::string_view kImageText = "ImageText";
inline constexpr std::string_view kKeyword = "Keyword";
inline constexpr std::string_view kN = "N";
inline constexpr std::string_view kNextPage = "Next_Page";
inline constexpr std::string_view kPageEnd = "Page_End";
inline constexpr std::string_view kPageStart = "Page_Start";
inline constexpr std::string_view kSn = "SN";
inline constexpr std::string_view kTitleText = "TitleText";
inline constexpr std::string_view kUrl = "Url";
inline constexpr std::string_view kUrlText = "UrlText";
inline constexpr std::string_view kVUrl = "V_Url";
inline constexpr std::string_view kWord = "Word";
inline constexpr std::string_view kFso = "fso";
inline constexpr std::string_view kGatherWebList = "gather_web_list";
inline constexpr std::string_view kId = "id";
inline constexpr std::string_view kQhtml = "qhtml";
inline constexpr std::string_view kQsearch = "qsearch";
inline constexpr std::string_view kQtemplate = "qtemplate";
inline constexpr std::string_view kRange = "range";
inline constexpr std::string_view kWeb = "web";

}  // namespace brisvane::gathering

#endif  // BRISVANE_PAGES_GATHERING_GATHERING_PROPERTIES_H_
