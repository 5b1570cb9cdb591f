// The gathering rule pages: lists, add, edit and delete of both rule kinds,
// the edit forms and the include generators: the rows of all of them.
#ifndef BRISVANE_GATHERING_RULE_PAGES_H_
#define BRISVANE_GATHERING_RULE_PAGES_H_

#include "frame/class_table.h"

namespace brisvane::gathering::rules {

void AddGatheringRulePages(ClassTable& table);

}  // namespace brisvane::gathering::rules

#endif  // BRISVANE_GATHERING_RULE_PAGES_H_
