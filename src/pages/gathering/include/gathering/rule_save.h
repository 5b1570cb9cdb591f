// The save steps of the rule insert and update pages (InitFunction3).
#ifndef BRISVANE_GATHERING_RULE_SAVE_H_
#define BRISVANE_GATHERING_RULE_SAVE_H_

#include <string_view>

#include "frame/class_table.h"
#include "frame/page.h"
#include "gathering/rule_kinds.h"

namespace brisvane::gathering::rules {

// The refusal of a rule that holds text the include file cannot carry.
inline constexpr std::string_view kUnwritableRuleAlert =
    "<Script>window.alert('规则中含有系统代码页无法保存的字符，请修改后再提交！');"
    "history.go(-1);</Script>";

void InsertRule(Page& page, const RuleKind& kind);
void UpdateRule(Page& page, const RuleKind& kind);

// The rows of the add forms and the insert and update pages of both kinds.
void AddRuleSavePages(ClassTable& table);

}  // namespace brisvane::gathering::rules

#endif  // BRISVANE_GATHERING_RULE_SAVE_H_
