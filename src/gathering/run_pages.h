// The gathering test and run pages: the run start pages, the list-page and
// ID-range test and run pages, with the fetch, cut and store procedures
// they carry, attached to their rows of the class table.
#ifndef BRISVANE_GATHERING_RUN_PAGES_H_
#define BRISVANE_GATHERING_RUN_PAGES_H_

#include <span>

#include "runtime/class_table.h"
#include "runtime/page.h"

namespace brisvane::gathering {

void AttachGatheringRunPages(ClassTable& table);

// The pages' own blocks.
// InitFunction3 of gather_list_db.asp and gather_id_db.asp: checks the
// rule id and reads the rule's site name into `web`.
void ListRunStartBlock(Page& page, const BlockSpec& spec, std::span<Variant> args);
void IdRunStartBlock(Page& page, const BlockSpec& spec, std::span<Variant> args);
// InitFunction1 of the test and run pages.
void ListTestBlock(Page& page, const BlockSpec& spec, std::span<Variant> args);
void ListRunBlock(Page& page, const BlockSpec& spec, std::span<Variant> args);
void IdTestBlock(Page& page, const BlockSpec& spec, std::span<Variant> args);
void IdRunBlock(Page& page, const BlockSpec& spec, std::span<Variant> args);

}  // namespace brisvane::gathering

#endif  // BRISVANE_GATHERING_RUN_PAGES_H_
