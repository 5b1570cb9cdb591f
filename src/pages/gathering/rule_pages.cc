#include "gathering/rule_pages.h"

#include "gathering/rule_save.h"
#include "rule_edit_form.h"
#include "rule_include.h"
#include "rule_manage.h"

namespace brisvane::gathering::rules {

void AddGatheringRulePages(ClassTable& table) {
  AddRuleManagePages(table);
  AddRuleSavePages(table);
  AddRuleEditFormPages(table);
  AddRuleIncludePages(table);
}

}  // namespace brisvane::gathering::rules
