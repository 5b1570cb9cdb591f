// sort_batch_add.asp: the batch-entry form's breadcrumb, showing where the
// new categories will hang, and below a chosen parent the choice of index
// letter.
#include "catalogue/categories/category_pages.h"
#include "catalogue/categories/category_text.h"
#include "category_grid.h"
#include "category_properties.h"
#include "category_records.h"
#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/global.h"
#include "frame/page_db.h"

namespace brisvane::catalogue::categories {
namespace {

// Ancestors looked up above the chosen category, however deep the tree is.
constexpr int kAncestorPasses = 8;

// Reads the category `sort_id` names into `id`, `sort` and `sort_id` (its
// parent). Reading a row that is not there fails.
void ReadChosenCategory(Page& page) {
  ado::Recordset& rs =
      ExecuteInto(page, kRs, "select * from sort where id=" + CStr(page.Prop(kSortId)));
  page.Prop(kId) = rs.Value("id");
  page.Prop(kSort) = rs.Value("sort");
  page.Prop(kSortId) = rs.Value("sort_id");
  CloseAndDrop(page, kRs);
}

// One step up the tree: the parent's name goes before the breadcrumb. The
// breadcrumb holds the names HTML-encoded, ready to be written.
void PrependParent(Page& page) {
  ado::Recordset& rs =
      ExecuteInto(page, kRs, "select * from sort where id=" + CStr(page.Prop(kSortId)));
  if (!HasNoRows(rs)) {
    page.Prop(kSort) = rs.Value("sort");
    page.Prop(kLocality) =
        Variant(" >> " + Html(FieldText(rs, "sort")) + CStr(page.Prop(kLocality)));
    page.Prop(kSortId) = rs.Value("sort_id");
  }
  CloseAndDrop(page, kRs);
}

void Breadcrumb(Page& page) {
  page.Prop(kSortId) = Variant(global::HostRequest().QueryString().Item("sort_id"));
  if (CStr(page.Prop(kSortId)).empty()) {
    page.Prop(kLocality) = Variant(" 一级分类");
    return;
  }
  if (!PassesIdTest(page.Prop(kSortId))) {
    CloseAndDrop(page, kConn);
    RefuseIllegalId();
  }
  ReadChosenCategory(page);
  const Variant& name = page.Prop(kSort);
  page.Prop(kLocality) = Variant(" >> " + Html(name.IsNull() ? std::string() : CStr(name)));
  if (CompareNumber(page.Prop(kSortId), Variant(0)) == 0) return;
  for (int pass = 0; pass < kAncestorPasses; ++pass) PrependParent(page);
}

void WriteBreadcrumb(Page& page) {
  // The names in it were HTML-encoded as it was built.
  Write(CStr(page.Prop(kLocality)) + "\r\n");
}

void LetterSelectRow(Page& page) {
  if (!IsBlank(page.Prop(kSortId))) {
    Write(
        "\r\n<tr><td height='25'>排序字母：</td><td>"
        "<select name=\"alphabetical_id\" id=\"alphabetical_id\" size=\"1\">");
    WriteLetterOptions(ExecuteInto(page, kRs, "select * from alphabetical"));
    CloseAndDrop(page, kRs);
    CloseAndDrop(page, kConn);
    Write("</select></td></tr>\t\t\t\t");
  }
  Write("\r\n");
}

}  // namespace

void AddBatchAddFormPage(ClassTable& table) {
  using rows::Own;
  table.push_back(rows::Using(
      {kConn, kRs, kId, kSort, kSortId, kLocality},
      rows::Row(7, "sort_batch_add.asp", rows::Args::kSettings,
                "conn connstr rs id sort sort_id locality",
                {rows::Prologue(), rows::Connect(), Own(Breadcrumb), Own(WriteBreadcrumb),
                 rows::WriteQueryString("sort_id"), Own(LetterSelectRow)})));
}

}  // namespace brisvane::catalogue::categories
