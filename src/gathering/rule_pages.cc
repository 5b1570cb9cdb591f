#include "gathering/rule_pages.h"

#include "gathering/rule_edit_form.h"
#include "gathering/rule_include.h"
#include "gathering/rule_manage.h"
#include "gathering/rule_save.h"

namespace brisvane::gathering::rules {

void AddGatheringRulePages(ClassTable& table) {
  AddRuleManagePages(table);
  AddRuleSavePages(table);
  AddRuleEditFormPages(table);
  AddRuleIncludePages(table);
}

}  // namespace brisvane::gathering::rules
