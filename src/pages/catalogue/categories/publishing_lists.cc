// create_sort.asp and create_sort_list.asp: the category lists again, with
// a link that generates each category's static page instead of the edit
// and delete links. They store the address of the matching category page,
// so an action taken afterwards returns there rather than here.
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

std::string GenerateLink(std::string_view generator, const std::string& id) {
  return " [<a href='" + std::string(generator) + "?id=" + id + "' target='_blank'>生成HTML</a>]";
}

void WriteFirstLevelEntry(const ado::Recordset& rs) {
  const std::string id = FieldText(rs, "id");
  const std::string name = FieldText(rs, "sort");
  Write(CategoryCheckBox(id));
  Write("<a href='create_sort_list.asp?sort=" + Url(name) + "&sort_id=" + id + "'>" + Html(name) +
        "</a>");
  Write(GenerateLink("create_sort_one_ok.asp", id));
}

void WriteSecondLevelEntry(const ado::Recordset& rs) {
  const std::string id = FieldText(rs, "id");
  Write(CategoryCheckBox(id));
  Write(Html(FieldText(rs, "sort")));
  Write(GenerateLink("create_sort_two_ok.asp", id));
}

}  // namespace

void AddPublishingListPages(ClassTable& table) {
  using rows::Own;
  table.push_back(rows::Row(22, "create_sort.asp", rows::Args::kSettings, "conn connstr rs",
                            {rows::Prologue(), rows::Connect(), rows::Empty(),
                             Own(WriteFirstLevelList, WriteFirstLevelEntry)}));
  table.push_back(rows::Using(
      {kCounter, kConn, kSort, kSortId, kRsa, kRs},
      rows::Row(56, "create_sort_list.asp", rows::Args::kSettings,
                "conn connstr sort sort_id rsa rs",
                {rows::Prologue(), rows::Connect(), Own(ReadParentRequest),
                 rows::WriteVariable("sort"), Own(WriteGroupedList, WriteSecondLevelEntry)})));
}

}  // namespace brisvane::catalogue::categories
