// db_list.asp lists every video record, db_search.asp those whose title,
// description or address contains a keyword; both newest first, 20 a page,
// each record as a short block with its edit and delete links.
#include <string>

#include "catalogue/records/paged_listing.h"
#include "catalogue/records/record_pages.h"
#include "runtime/answers.h"
#include "runtime/encoding.h"
#include "runtime/global.h"
#include "runtime/page_db.h"

namespace brisvane::catalogue::records {
namespace {

constexpr int kSearchClass = 14;  // db_search.asp
constexpr int kListClass = 30;    // db_list.asp
constexpr int kRowsPerPage = 20;

// Block 3 of the search: the keyword, cleaned; an empty one is refused.
void SearchCondition(Page& page, const BlockSpec&, std::span<Variant>) {
  const RequestCollection& query = global::HostRequest().QueryString();
  page.Prop("Time1") = Variant(ClockSeconds());
  Variant typed(query.Item("keyword"));
  page.Prop("Keyword") = page.Call("filtration", typed);
  if (FieldText(page.Prop("Keyword")).empty()) {
    CloseAndDrop(page, "conn");
    global::HostResponse().Write(AlertAndBack("请输入关键字！"));
    EndResponse();
  }
  page.Prop("action") = Variant(query.Item("action"));
  const std::string action = CStr(page.Prop("action"));
  // The cleaning removed the apostrophe, "%" and the brackets, so the
  // keyword can stand between the quotes of the pattern as it is.
  const std::string pattern = "like '%" + CStr(page.Prop("Keyword")) + "%'";
  if (action == "title" || action == "content" || action == "url") {
    page.Prop("where_sql") = Variant("where " + action + " " + pattern);
  }
}

std::string SearchCountSql(Page& page) {
  return "select count(*) as db_count from db " + FieldText(page.Prop("where_sql"));
}

std::string SearchListSql(Page& page, bool first_page) {
  return std::string(first_page ? "select top 20 " : "select ") +
         "id,title,content,url,source,source_url,time from db " +
         FieldText(page.Prop("where_sql")) + " order by id desc";
}

std::string SearchQuery(Page& page) {
  return "action=" + UrlEncoded(page.Prop("action")) +
         "&keyword=" + UrlEncoded(page.Prop("Keyword"));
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

void ListFound(Page& page, const BlockSpec&, std::span<Variant>) {
  PagedListing(page, kSearchListing);
}
void ListAll(Page& page, const BlockSpec&, std::span<Variant>) {
  PagedListing(page, kRecordListing);
}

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
    page.Prop("I") = Variant(i);
    // A total carried by an old link can point past the rows left now.
    if (rs.Eof()) break;
    WriteRecord(response, rs);
    rs.MoveNext();
    if (rs.Eof()) break;
  }
  CloseAndDrop(page, "rs");
  CloseAndDrop(page, "conn");
  response.Write("<br>");
}

std::string SearchLink(Page& page, int64_t p, bool first_link) {
  std::string link = "?";
  link += SearchQuery(page) + "&page=" + std::to_string(p);
  if (!first_link) link += "&db_count=" + FieldText(page.Prop("db_count"));
  return link;
}

std::string ListLink(Page& page, int64_t p, bool first_link) {
  std::string link = "?page=" + std::to_string(p);
  if (!first_link) link += "&db_count=" + FieldText(page.Prop("db_count"));
  return link;
}

constexpr PagerKind kSearchPager = {.link = SearchLink, .summary_word = "条记录 页次："};
constexpr PagerKind kListPager = {.link = ListLink, .summary_word = "条记录 页次："};

void RecordSearchPager(Page& page, std::span<Variant> args, Variant&) {
  Pager(page, args, kSearchPager);
}
void RecordListPager(Page& page, std::span<Variant> args, Variant&) {
  Pager(page, args, kListPager);
}

}  // namespace

void AttachRecordListPages(ClassTable& table) {
  AttachBlock(table, kSearchClass, 3, SearchCondition);
  AttachBlock(table, kSearchClass, 5, ListFound);
  AttachProcedure(table, kSearchClass, "showContent", RecordRows);
  AttachProcedure(table, kSearchClass, "showpage", RecordSearchPager);
  AttachBlock(table, kListClass, 4, ListAll);
  AttachProcedure(table, kListClass, "showContent", RecordRows);
  AttachProcedure(table, kListClass, "showpage", RecordListPager);
}

}  // namespace brisvane::catalogue::records
