// sort_manage.asp lists the first-level categories, sort_list.asp the
// second-level categories of one parent grouped by index letter; each entry
// has a check box and the edit and delete links of the host page's scripts.
// Both store their own address for the actions to return to.
#include "catalogue/categories/category_pages.h"
#include "catalogue/categories/category_text.h"
#include "category_grid.h"
#include "category_properties.h"
#include "category_records.h"
#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/page_db.h"
#include "frame/site_settings.h"

namespace brisvane::catalogue::categories {
namespace {

std::string DeleteLink(const std::string& id) {
  return "[<a href=\"javascript:sort_delete(" + id + ")\">删除</a>]";
}

void WriteFirstLevelEntry(const ado::Recordset& rs) {
  const std::string id = FieldText(rs, "id");
  const std::string name = FieldText(rs, "sort");
  Write(CategoryCheckBox(id));
  Write("<a href='sort_list.asp?sort=" + Url(name) + "&sort_id=" + id + "'>" + Html(name) +
        "</a> ");
  Write("[<a href=\"javascript:sort_edit('" + ScriptArgument(name) + "'," +
        FieldText(rs, "sort_id") + "," + id + ")\">编辑</a>]" + DeleteLink(id));
}

void WriteSecondLevelEntry(const ado::Recordset& rs) {
  const std::string id = FieldText(rs, "id");
  Write(CategoryCheckBox(id));
  Write(Html(FieldText(rs, "sort")));
  Write(" [<a href=\"javascript:sort_edit('" + ScriptArgument(FieldText(rs, "sort")) + "'," +
        FieldText(rs, "alphabetical_id") + "," + FieldText(rs, "sort_id") + "," + id +
        ")\">编辑</a>]" + DeleteLink(id));
}

void LetterOptions(Page& page) {
  WriteLetterOptions(ExecuteInto(page, kRs, "select * from alphabetical"));
  CloseAndDrop(page, kRs);
}

}  // namespace

void AddCategoryListPages(ClassTable& table) {
  using rows::Own;
  table.push_back(
      rows::Using({kRs}, rows::Row(5, "sort_manage.asp", rows::Args::kSettings, "conn connstr rs",
                                   {rows::Prologue(), rows::Connect(), rows::Empty(),
                                    Own(WriteFirstLevelList, WriteFirstLevelEntry)})));
  table.push_back(rows::Using(
      {kCounter, kConn, kSort, kSortId, kRs, kRsa},
      rows::Row(6, "sort_list.asp", rows::Args::kSettings, "conn connstr sort sort_id rs rsa",
                {rows::Prologue(), rows::Connect(), Own(ReadParentRequest), Own(LetterOptions),
                 rows::WriteVariable("sort_id"), rows::WriteVariable("sort_id"),
                 rows::WriteVariable("sort"), Own(WriteGroupedList, WriteSecondLevelEntry)})));
}

}  // namespace brisvane::catalogue::categories
