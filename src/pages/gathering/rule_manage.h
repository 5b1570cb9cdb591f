// The rule lists and the delete pages of both rule kinds.
#ifndef BRISVANE_PAGES_GATHERING_RULE_MANAGE_H_
#define BRISVANE_PAGES_GATHERING_RULE_MANAGE_H_

#include "frame/class_table.h"
#include "frame/page.h"
#include "gathering/rule_kinds.h"

namespace brisvane::gathering::rules {

// InitFunction4 of the lists: one table row per rule, newest first.
void WriteRuleRows(Page& page, const RuleKind& kind);

// InitFunction3 of the delete pages: `delete` when action is "del".
void DispatchRuleAction(Page& page);
// `delete`: removes the rule of the query's id. The include file keeps the
// rule until the next save of that kind rewrites it.
void DeleteRule(Page& page, const RuleKind& kind);

// The rows of the lists and the delete pages of both kinds.
void AddRuleManagePages(ClassTable& table);

}  // namespace brisvane::gathering::rules

#endif  // BRISVANE_PAGES_GATHERING_RULE_MANAGE_H_
