// The rule edit pages (InitFunction3 of gather_list_web_edit.asp and
// gather_id_web_edit.asp): one stored rule in a form with every field
// filled in, posting to the kind's update page.
#ifndef BRISVANE_PAGES_GATHERING_RULE_EDIT_FORM_H_
#define BRISVANE_PAGES_GATHERING_RULE_EDIT_FORM_H_

#include "frame/class_table.h"
#include "frame/page.h"
#include "gathering/rule_kinds.h"

namespace brisvane::gathering::rules {

void WriteEditForm(Page& page, const RuleKind& kind);

// The rows of the edit pages of both kinds.
void AddRuleEditFormPages(ClassTable& table);

}  // namespace brisvane::gathering::rules

#endif  // BRISVANE_PAGES_GATHERING_RULE_EDIT_FORM_H_
