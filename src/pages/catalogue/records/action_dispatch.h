// The action pages' dispatch block and the delete pair they share: the
// request's `action` picks one of two procedures of the page; `delete`
// removes one row by id, `alldelete` every ticked id, and both return to
// the list address stored in the session.
#ifndef BRISVANE_PAGES_CATALOGUE_RECORDS_ACTION_DISPATCH_H_
#define BRISVANE_PAGES_CATALOGUE_RECORDS_ACTION_DISPATCH_H_

#include <string_view>

#include "frame/answers.h"
#include "frame/page.h"

namespace brisvane::catalogue::records {

struct ActionPair {
  std::string_view first_value, first_procedure;
  std::string_view second_value, second_procedure;
};

// Compares `action` exactly, case and all; any other value calls nothing.
void ActionDispatch(Page& page, const ActionPair& actions);

struct DeleteKind {
  std::string_view statement;  // "delete from keyword where id=", the id follows
  std::string_view bulk_message;
  ScriptTags bulk_tags = ScriptTags::kCapitalised;
};

// `delete`: the id test, one statement, the answer back to the list.
void DeleteOne(Page& page, const DeleteKind& kind);
// `alldelete`: each ticked id in request order, each delete on its own; a
// refused id ends the response with the ones before it deleted.
void DeleteTicked(Page& page, const DeleteKind& kind);

}  // namespace brisvane::catalogue::records

#endif  // BRISVANE_PAGES_CATALOGUE_RECORDS_ACTION_DISPATCH_H_
