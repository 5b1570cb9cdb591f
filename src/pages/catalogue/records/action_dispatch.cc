#include "action_dispatch.h"

#include <string>

#include "frame/global.h"
#include "frame/page_db.h"
#include "frame/site_settings.h"

namespace brisvane::catalogue::records {
namespace {

// Refuses the id unless it passes the id test; the connection goes first.
void RequireId(Page& page, const std::string& id) {
  if (PassesIdTest(Variant(id))) return;
  CloseAndDrop(page, kConn);
  RefuseIllegalId();
}

void AnswerDeleted(Page& page, std::string_view message, ScriptTags tags) {
  CloseAndDrop(page, kConn);
  global::HostResponse().Write(AlertAndReturn(message, ReturnAddress(), tags));
}

}  // namespace

void ActionDispatch(Page& page, const ActionPair& actions) {
  const std::string action = global::HostRequest().QueryString().Item("action");
  if (action == actions.first_value) {
    page.Call(actions.first_procedure);
  } else if (action == actions.second_value) {
    page.Call(actions.second_procedure);
  }
}

void DeleteOne(Page& page, const DeleteKind& kind) {
  const std::string id = global::HostRequest().QueryString().Item("id");
  RequireId(page, id);
  // The id passed the test, so it holds only digits, a sign, a point, an
  // exponent and blanks: it cannot change the statement.
  ExecuteStatement(page, std::string(kind.statement) + id);
  AnswerDeleted(page, kDeletedMessage, ScriptTags::kCapitalised);
}

void DeleteTicked(Page& page, const DeleteKind& kind) {
  const RequestCollection& query = global::HostRequest().QueryString();
  if (query.Item("id").empty()) {
    CloseAndDrop(page, kConn);
    global::HostResponse().Write(kNothingSelectedAlert);
    return;
  }
  const int count = query.Count("id");
  for (int i = 1; i <= count; ++i) {
    page.Prop(kCounter) = Variant(int32_t{i});
    const std::string id = query.Item("id", i);
    RequireId(page, id);
    ExecuteStatement(page, std::string(kind.statement) + id);
  }
  AnswerDeleted(page, kind.bulk_message, kind.bulk_tags);
}

}  // namespace brisvane::catalogue::records
