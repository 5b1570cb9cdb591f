// The run start pages: the rule list's gather link leads here with the
// rule id; the page shows the rule's site name above the host page's start
// form.
#include <string>

#include "gathering/run_common.h"
#include "gathering/run_pages.h"
#include "runtime/answers.h"
#include "runtime/global.h"
#include "runtime/page_db.h"

namespace brisvane::gathering {
namespace {

void ReadRuleName(Page& page, std::string_view table) {
  const std::string id = QueryText("id");
  page.Prop("id") = Variant(id);
  if (!PassesIdTest(page.Prop("id"))) {
    CloseAndDrop(page, "conn");
    RefuseIllegalId();
  }
  // The id passed the id test: it can make the statement fail, not change it.
  ado::Recordset& rs =
      OpenRecordset(page, "rs", "select id,web from " + std::string(table) + " where id=" + id,
                    kKeysetCursor, kReadOnlyLock);
  const bool found = !HasNoRows(rs);
  if (found) page.Prop("web") = rs.Value("web");
  CloseAndDrop(page, "rs");
  CloseAndDrop(page, "conn");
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
