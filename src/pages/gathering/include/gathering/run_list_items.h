// The list gatherer's item loop: per repetition of a rule's loop marker in
// a fetched result page, the image address, item address, title and
// description are cut between their markers and cleaned, into the page
// variables of the test and run pages (ImageText, UrlText, TitleText,
// ContentText and their positions).
#ifndef BRISVANE_GATHERING_RUN_LIST_ITEMS_H_
#define BRISVANE_GATHERING_RUN_LIST_ITEMS_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "frame/page.h"

namespace brisvane::gathering {

// The rule text with every "<[SN]>" replaced by the current item number.
std::string Numbered(std::string_view rule_text, const Variant& sn);

// Cuts every item of the page variable Html and calls `emit` once per item
// with the field variables set. Fields whose start marker is missing keep
// the texts of the item before. The loop ends when the loop marker occurs
// no more, or when a pass finds nothing beyond the place where it began
// (so markers missing or out of order cannot repeat an item forever).
void CutListItems(Page& page, const std::function<void()>& emit);

// The address of result page `p`: Gather_Url with "[keyword]" replaced by
// Word and "[page]" by p times Next_Page, exact when Next_Page is whole.
std::string ResultPageAddress(Page& page, int64_t p);

// The page's text as text: Empty gives "".
std::string PropText(Page& page, std::string_view name);

}  // namespace brisvane::gathering

#endif  // BRISVANE_GATHERING_RUN_LIST_ITEMS_H_
