// db_list.asp lists every video record, db_search.asp those whose title,
// description or address contains a keyword; both newest first, 20 a page,
// each record as a short block with its edit and delete links.
#include <string>

#include "catalogue/records/paged_listing.h"
#include "catalogue/records/record_pages.h"
#include "catalogue/records/record_properties.h"
#include "runtime/answers.h"
#include "runtime/class_rows.h"
#include "runtime/encoding.h"
#include "runtime/global.h"
#include "runtime/page_db.h"
#include "runtime/site_settings.h"

namespace brisvane::catalogue::records {
namespace {

constexpr int kRowsPerPage = 20;

// Block 3 of the search: the keyword, cleaned; an empty one is refused.
void SearchCondition(Page& page) {
  const RequestCollection& query = global::HostRequest().QueryString();
  page.Prop(kTime1) = Variant(ClockSeconds());
  Variant typed(query.Item("keyword"));
  page.Prop(kKeyword) = page.Call("filtration", typed);
  if (FieldText(page.Prop(kKeyword)).empty()) {
    CloseAndDrop(page, kConn);
    global::HostResponse().Write(AlertAndBack("请输入关键字！"));
    EndResponse();
  }
  page.Prop(kAction) = Variant(query.Item("action"));
  const std::string action = CStr(page.Prop(kAction));
  // The cleaning removed the apostrophe, "%" and the brackets, so the
  // keyword can stand between the quotes of the pattern as it is.
  const std::string pattern = "like '%" + CStr(page.Prop(kKeyword)) + "%'";
  if (action == "title" || action == "content" || action == "url") {
    page.Prop(kWhereSql) = Variant("where " + action + " " + pattern);
  }
}

std::string SearchCountSql(Page& page) {
  return "select count(*) as db_count from db " + FieldText(page.Prop(kWhereSql));
}

std::string SearchListSql(Page& page, bool first_page) {
  return std::string(first_page ? "select top 20 " : "select ") +
         "id,title,content,url,source,source_url,time from db " + FieldText(page.Prop(kWhereSql)) +
         " order by id desc";
}

std::string SearchQuery(Page& page) {
  return "action=" + UrlEncoded(page.Prop(kAction)) + "&keyword=" + UrlEncoded(page.Prop(kKeyword));
}

std::string SearchAddress(Page& page, const std::string& page_number) {
  return "db_search.asp?" + SearchQuery(page) + "&page=" + page_number;
}

std::string ListCountSql(Page&) { return "select count(*) as db_count from db"; }

std::string ListListSql(Page&, bool first_page) {
  return std::string(first_page ? "select top 20 " : "select ") +
         "id,title,url,source,source_url,time from db order by id desc";
}

std::string ListAddress(Page&, const std::string& page_number) {
  return "db_list.asp?page=" + page_number;
}

constexpr ListingKind kSearchListing = {
    .rows_per_page = kRowsPerPage,
    .starts_clock = false,
    .count_sql = SearchCountSql,
    .list_sql = SearchListSql,
    .return_address = SearchAddress,
};

constexpr ListingKind kRecordListing = {
    .rows_per_page = kRowsPerPage,
    .starts_clock = true,
    .count_sql = ListCountSql,
    .list_sql = ListListSql,
    .return_address = ListAddress,
};

// One record: check box, title, edit and delete links, addresses and date.
void WriteRecord(Response& response, const ado::Recordset& rs) {
  auto field = [&rs](std::string_view name) { return HtmlEncode(FieldText(rs.Value(name))); };
  const std::string id = field("id");
  response.Write("<br><input name='id' type='checkbox' id='id' value='" + id + "'> ");
  response.Write("<a href='db_edit.asp?id=" + id + "'>" + field("title") + "</a> ");
  response.Write("[<a href='db_edit.asp?id=" + id + "'>修改</a>][<a href='javascript:db_delete(" +
                 id + ")'>删除</a>]<br>");
  const std::string url = field("url");
  response.Write("<a href='http://" + url + "' target='_blank'>" + url +
                 "</a> 来源：<a href='http://" + field("source_url") + "' target='_blank'>" +
                 field("source") + "</a> 日期：" + field("time") + "<br>");
}

// showContent of both pages: at most 20 records from the current row.
void RecordRows(Page& page, std::span<Variant>, Variant&) {
  Response& response = global::HostResponse();
  ado::Recordset& rs = RecordsetOf(page);
  for (int32_t i = 1; i <= kRowsPerPage; ++i) {
    page.Prop(kCounter) = Variant(i);
    // A total carried by an old link can point past the rows left now.
    if (rs.Eof()) break;
    WriteRecord(response, rs);
    rs.MoveNext();
    if (rs.Eof()) break;
  }
  CloseAndDrop(page, kRs);
  CloseAndDrop(page, kConn);
  response.Write("<br>");
}

std::string SearchLink(Page& page, int64_t p, bool first_link) {
  std::string link = "?";
  link += SearchQuery(page) + "&page=" + std::to_string(p);
  if (!first_link) link += "&db_count=" + FieldText(page.Prop(kDbCount));
  return link;
}

std::string ListLink(Page& page, int64_t p, bool first_link) {
  std::string link = "?page=" + std::to_string(p);
  if (!first_link) link += "&db_count=" + FieldText(page.Prop(kDbCount));
  return link;
}

constexpr PagerKind kSearchPager = {.link = SearchLink, .summary_word = "条记录 页次："};
constexpr PagerKind kListPager = {.link = ListLink, .summary_word = "条记录 页次："};

}  // namespace

void AddRecordListPages(ClassTable& table) {
  using rows::Own;
  using rows::Proc;
  const std::string paged(kPagedListingProperties);
  table.push_back(
      rows::Using({kCounter, kConn, kTime1, kTime2, kRs, kKeyword, kAction, kWhereSql, kDbCount,
                   kPage, kCurrentPage, kSql, kTotalPut},
                  rows::Row(14, "db_search.asp", rows::Args::kSettings,
                            "conn connstr Time1 Time2 rs Keyword action where_sql " + paged,
                            {rows::Prologue(), rows::Connect(), Own(SearchCondition),
                             rows::WriteVariable("Keyword"), Own(PagedListing, kSearchListing)},
                            {Proc("showContent", RecordRows), rows::Filtration(Cleaning::kSearch),
                             Proc("showpage", Pager, kSearchPager)})));
  table.push_back(rows::Using(
      {kCounter, kConn, kTime1, kTime2, kRs, kDbCount, kPage, kCurrentPage, kSql, kTotalPut},
      rows::Row(
          30, "db_list.asp", rows::Args::kSettings, "conn connstr Time1 Time2 rs " + paged,
          {rows::Prologue(), rows::Connect(), rows::Empty(), Own(PagedListing, kRecordListing)},
          {Proc("showContent", RecordRows), Proc("showpage", Pager, kListPager)})));
}

}  // namespace brisvane::catalogue::records
