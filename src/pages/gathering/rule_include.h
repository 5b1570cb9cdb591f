// The include generators (InitFunction3 of gather_list_web_update.asp and
// gather_id_web_update.asp): rewrite the include file of a rule kind whole
// from the rule table and the kind's template. They write nothing into
// their own response.
#ifndef BRISVANE_PAGES_GATHERING_RULE_INCLUDE_H_
#define BRISVANE_PAGES_GATHERING_RULE_INCLUDE_H_

#include "frame/class_table.h"
#include "frame/page.h"
#include "gathering/rule_kinds.h"

namespace brisvane::gathering::rules {

inline constexpr int kGeneratorScriptTimeout = 9000;

void WriteRuleInclude(Page& page, const RuleKind& kind);

// The rows of the include generators of both kinds.
void AddRuleIncludePages(ClassTable& table);

}  // namespace brisvane::gathering::rules

#endif  // BRISVANE_PAGES_GATHERING_RULE_INCLUDE_H_
