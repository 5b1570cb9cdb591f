// create_sort_one_ok.asp writes the static page of one first-level
// category: its children grouped by index letter, each linking to its own
// list page. create_sort_two_ok.asp writes the list page of one category:
// up to 100 records whose title holds the category's name, most clicked
// first. Each request writes one file and answers with one line.
#include <string>

#include "catalogue/categories/category_pages.h"
#include "catalogue/categories/category_text.h"
#include "category_properties.h"
#include "category_records.h"
#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "frame/site_settings.h"
#include "record_block.h"
#include "static_pages.h"

namespace brisvane::catalogue::categories {
namespace {

constexpr int32_t kListPageTimeout = 99999999;
constexpr int32_t kFirstLevelPageTimeout = 999999;
constexpr int kMostRecords = 100;
constexpr int kChildrenPerRow = 5;

bool ShowsSource(Page& page) {
  const Variant setting = ValueOf(page.Prop(kSourceShow));
  return IsNumeric(setting) && !IsBlank(setting) && CompareNumber(setting, Variant(1)) == 0;
}

std::string RecordBlocks(Page& page) {
  const Variant pattern("%" + CStr(page.Prop(kSort)) + "%");
  ado::Recordset& rs = OpenInto(page, kRs,
                                "select top 100 id,title,content,url,image,source,source_url,"
                                "click,time from db where title like ? "
                                "order by click desc,time desc",
                                ado::kLockReadOnly, std::span(&pattern, 1));
  std::string blocks;
  const bool show_source = ShowsSource(page);
  for (int n = 0; n < kMostRecords && !rs.Eof(); ++n) {
    blocks += RecordBlock(rs, show_source);
    rs.MoveNext();
  }
  CloseAndDrop(page, kRs);
  CloseAndDrop(page, kConn);
  return blocks;
}

void GenerateListPage(Page& page) {
  global::HostServer().SetScriptTimeout(kListPageTimeout);
  const std::string id = ReadRequestedCategory(page);
  ReadTemplate(page, "..\\template\\sort_two_list.asp");
  page.Prop(kDbList) = Variant(RecordBlocks(page));
  FillTemplate(page, kDbListPlaceholder, CStr(page.Prop(kDbList)));
  WriteGeneratedPage(page, "..\\list\\list_" + id + ".html");
  Write(PageGeneratedText(CStr(page.Prop(kSort))));
}

// One row of up to five children, each linking to its list page.
std::string ChildRow(ado::Recordset& rs) {
  std::string row = "<table width='100%' border='0' cellpadding='0' cellspacing='0'><tr>";
  for (int n = 1; n <= kChildrenPerRow; ++n) {
    row += n == 1 ? "<td width='20%' height='25'>" : "<td width='20%'>";
    if (!rs.Eof()) {
      row += "<a href='list/list_" + FieldText(rs, "id") + ".html' target='_blank'>" +
             Html(FieldText(rs, "sort")) + "</a>";
      rs.MoveNext();
    }
    row += "</td>";
  }
  return row + "</tr></table>";
}

std::string LetterGroup(Page& page, const std::string& id, const ado::Recordset& letter) {
  const std::string label = Html(FieldText(letter, "alphabetical"));
  std::string group = "<a name='" + label + "'></a>";
  group += "<table width='100%' border='0' cellpadding='5' cellspacing='5'><tr>";
  group +=
      "<td width='50' align='center' bgcolor='#F5F5F5'><span style='bold;font-size: 18px;"
      "color: #666666;font-family: Arial;'>" +
      label + "</span></td>";
  group += "<td bgcolor='#F5F5F5'>";
  ado::Recordset& rs =
      ExecuteInto(page, kRs,
                  "select * from sort where sort_id=" + id +
                      " and alphabetical_id=" + FieldText(letter, "id") + " order by sort");
  while (!rs.Eof()) group += ChildRow(rs);
  CloseAndDrop(page, kRs);
  return group + "</td></tr></table>";
}

std::string LetterGroups(Page& page, const std::string& id) {
  ado::Recordset& letters = ExecuteInto(page, kRsa, "select * from alphabetical");
  std::string groups;
  for (; !letters.Eof(); letters.MoveNext()) groups += LetterGroup(page, id, letters);
  CloseAndDrop(page, kRsa);
  CloseAndDrop(page, kConn);
  return groups;
}

void GenerateFirstLevelPage(Page& page) {
  global::HostServer().SetScriptTimeout(kFirstLevelPageTimeout);
  const std::string id = ReadRequestedCategory(page);
  page.Prop(kSortList) = Variant(LetterGroups(page, id));
  ReadTemplate(page, "..\\template\\sort_one_list.asp");
  FillTemplate(page, kSortListPlaceholder, CStr(page.Prop(kSortList)));
  WriteGeneratedPage(page, "..\\sort_list_" + id + ".html");
  Write(PageGeneratedText(CStr(page.Prop(kSort))));
}

}  // namespace

void AddPageGeneratorPages(ClassTable& table) {
  table.push_back(
      rows::Using({kWebSiteTitle, kSourceShow, kConn, kRs, kId, kSort, kDbList, kFso, kQtemplate,
                   kQuorvalen, kQhtml},
                  rows::Row(23, "create_sort_two_ok.asp", rows::Args::kSettings,
                            "conn connstr rs id sort db_list fso qtemplate quorvalen qhtml",
                            {rows::Prologue(), rows::Connect(), rows::Own(GenerateListPage)})));
  table.push_back(rows::Using(
      {kWebSiteTitle, kSourceShow, kConn, kRs, kRsa, kId, kSort, kSortList, kFso, kQtemplate,
       kQuorvalen, kQhtml},
      rows::Row(26, "create_sort_one_ok.asp", rows::Args::kSettings,
                "conn connstr rs rsa id sort sort_list fso qtemplate quorvalen qhtml",
                {rows::Prologue(), rows::Connect(), rows::Own(GenerateFirstLevelPage)})));
}

}  // namespace brisvane::catalogue::categories
