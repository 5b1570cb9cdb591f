// The run start pages: the rule list's gather link leads here with the
// rule id; the page shows the rule's site name above the host page's start
// form.
#include <string>
#include <vector>

#include "gathering/run_common.h"
#include "gathering/run_pages.h"
#include "runtime/answers.h"
#include "runtime/global.h"

namespace brisvane::gathering {
namespace {

constexpr int32_t kKeyset = 1;
constexpr int32_t kReadOnly = 1;

void CloseRecordset(Page& page) {
  ObjectAs<Object>(page.Prop("rs"))->Invoke("Close", {});
  page.Prop("rs") = Variant::Nothing();
}

void ReadRuleName(Page& page, std::string_view table) {
  const std::string id = QueryText("id");
  page.Prop("id") = Variant(id);
  if (!PassesIdTest(page.Prop("id"))) {
    CloseConnection(page);
    RefuseIllegalId();
  }
  page.Prop("rs") = Variant(global::HostServer().CreateObject("ADODB.Recordset"));
  // The id passed the id test: it can make the statement fail, not change it.
  std::vector<Variant> open = {
      Variant("select id,web from " + std::string(table) + " where id=" + id), page.Prop("conn"),
      Variant(kKeyset), Variant(kReadOnly)};
  ObjectRef rs = ObjectAs<Object>(page.Prop("rs"));
  rs->Invoke("Open", open);
  const bool found = !(CBool(rs->GetProperty("EOF")) && CBool(rs->GetProperty("BOF")));
  if (found) {
    Variant field("web");
    page.Prop("web") = ValueOf(rs->Invoke("Fields", std::span(&field, 1)));
  }
  CloseRecordset(page);
  CloseConnection(page);
  if (found) return;
  Write(kRecordMissingAlert);
  EndResponse();
}

}  // namespace

void ListRunStartBlock(Page& page, const BlockSpec&, std::span<Variant>) {
  ReadRuleName(page, "gather_list_web");
}

void IdRunStartBlock(Page& page, const BlockSpec&, std::span<Variant>) {
  ReadRuleName(page, "gather_id_web");
}

}  // namespace brisvane::gathering
