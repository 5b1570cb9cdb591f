#include "gathering/rule_pages.h"

#include "gathering/rule_edit_form.h"
#include "gathering/rule_include.h"
#include "gathering/rule_kinds.h"
#include "gathering/rule_manage.h"
#include "gathering/rule_save.h"

namespace brisvane::gathering::rules {
namespace {

// Blocks and procedures take the rule kind from which page they are.
template <const RuleKind& (*Kind)(), void (*Step)(Page&, const RuleKind&)>
void KindBlock(Page& page, const BlockSpec&, std::span<Variant>) {
  Step(page, Kind());
}

template <const RuleKind& (*Kind)()>
void DeleteProcedure(Page& page, std::span<Variant>, Variant&) {
  DeleteRule(page, Kind());
}

void ActionBlock(Page& page, const BlockSpec&, std::span<Variant>) { DispatchRuleAction(page); }

struct KindPages {
  int list, insert, edit_form, update, remove, generator;
};

template <const RuleKind& (*Kind)()>
void AttachKind(ClassTable& table, const KindPages& pages) {
  AttachBlock(table, pages.list, 4, &KindBlock<Kind, WriteRuleRows>);
  AttachBlock(table, pages.insert, 3, &KindBlock<Kind, InsertRule>);
  AttachBlock(table, pages.edit_form, 3, &KindBlock<Kind, WriteEditForm>);
  AttachBlock(table, pages.update, 3, &KindBlock<Kind, UpdateRule>);
  AttachBlock(table, pages.remove, 3, &ActionBlock);
  AttachProcedure(table, pages.remove, "delete", &DeleteProcedure<Kind>);
  AttachBlock(table, pages.generator, 3, &KindBlock<Kind, WriteRuleInclude>);
}

}  // namespace

void AttachGatheringRulePages(ClassTable& table) {
  // gather_list_web_*.asp and gather_id_web_*.asp; the add forms (Class25,
  // Class48) are frame blocks only.
  AttachKind<ListRules>(table, {35, 31, 32, 33, 34, 36});
  AttachKind<IdRules>(table, {38, 47, 49, 50, 42, 41});
}

}  // namespace brisvane::gathering::rules
