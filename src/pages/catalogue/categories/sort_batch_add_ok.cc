// sort_batch_add_ok.asp: one new category per line of the posted text, all
// under the same parent and index letter.
#include <string>
#include <vector>

#include "catalogue/categories/category_pages.h"
#include "catalogue/categories/category_text.h"
#include "category_fields.h"
#include "category_properties.h"
#include "category_records.h"
#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/global.h"
#include "frame/page_db.h"

namespace brisvane::catalogue::categories {
namespace {

// The pieces between carriage returns; the line feed after each stays at
// the start of the next piece, for the cleaning to remove. The zero-length
// text has no pieces.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  for (size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', start)) {
    lines.push_back(text.substr(start, cr - start));
    start = cr + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

void InsertCategory(Page& page, const std::string& line) {
  Variant name(line);
  page.Call("filtration", name);
  // A blank line (typically the one after a closing line break) names no
  // category: storing it would add a nameless entry to the tree.
  if (CStr(name).empty()) return;
  ado::Recordset& rs =
      OpenInto(page, kRs, "select * from sort where id is null", ado::kLockOptimistic);
  rs.AddNew();
  StoreCategory(rs, name, page.Prop(kSortId), page.Prop(kAlphabeticalId));
  rs.Update();
  CloseAndDrop(page, kRs);
}

void BatchInsert(Page& page) {
  page.Prop(kSortId) = ZeroWhenEmpty(CleanedFormValue(page, kSortId));
  page.Prop(kAlphabeticalId) = ZeroWhenEmpty(CleanedFormValue(page, kAlphabeticalId));
  page.Prop(kSortList) = Variant(global::HostRequest().Form().Item("sort_list"));
  for (const std::string& line : Lines(CStr(page.Prop(kSortList)))) InsertCategory(page, line);
  CloseAndDrop(page, kConn);
  Write(AlertAndReturn(kBulkAddedMessage, ReturnAddress(), ScriptTags::kLowerCase));
}

}  // namespace

void AddBatchAddPage(ClassTable& table) {
  table.push_back(rows::Using({kConn, kRs, kSortId, kAlphabeticalId, kSortList},
                              rows::Row(8, "sort_batch_add_ok.asp", rows::Args::kSettings,
                                        "conn connstr rs sort_id alphabetical_id sort_list",
                                        {rows::Prologue(), rows::Connect(), rows::Own(BatchInsert)},
                                        {rows::Filtration(Cleaning::kCategory)})));
}

}  // namespace brisvane::catalogue::categories
