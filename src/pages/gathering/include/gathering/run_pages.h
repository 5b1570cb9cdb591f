// The gathering test and run pages: the run start pages, the list-page and
// ID-range test and run pages, with the fetch, cut and store procedures
// they carry, each declaring its rows of the class table.
#ifndef BRISVANE_GATHERING_RUN_PAGES_H_
#define BRISVANE_GATHERING_RUN_PAGES_H_

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "frame/class_table.h"
#include "frame/page.h"

namespace brisvane::gathering {

// What the test and run pages take after the site settings, in parameter
// order: one rule's values, as the rule's include file passes them. The
// names are also the page properties they fill.
// A list-gathering rule (33 arguments in all).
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
// An ID-range gathering rule (22 arguments in all).
inline constexpr std::array<std::string_view, 9> kIdRuleValueNames = {
    "web",         "Url",       "Gather_Url",    "Charset",     "Error_Html",
    "Title_Start", "Title_End", "Content_Start", "Content_End",
};

// The rows of all of them.
void AddGatheringRunPages(ClassTable& table);

// The parts.
void AddRunStartPages(ClassTable& table);  // gather_list_db.asp, gather_id_db.asp
void AddListRunPages(ClassTable& table);   // gather_list_web_verify.asp, gather_list_db_ok.asp
void AddIdRunPages(ClassTable& table);     // gather_id_web_verify.asp, gather_id_db_ok.asp

// The properties of a test or run page after the settings: the rule's
// values, then `own`, names separated by blanks.
std::string RulePageProperties(std::span<const std::string_view> rule_values, std::string_view own);

// InitFunction1 of the test and run pages.
void ListTestBlock(Page& page, std::span<Variant> args);
void ListRunBlock(Page& page, std::span<Variant> args);
void IdTestBlock(Page& page, std::span<Variant> args);
void IdRunBlock(Page& page, std::span<Variant> args);

}  // namespace brisvane::gathering

#endif  // BRISVANE_GATHERING_RUN_PAGES_H_
