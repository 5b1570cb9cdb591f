// keyword_manage.asp lists the visitors' search keywords, 30 a page in rows
// of three, optionally narrowed to those containing a typed word;
// keyword_ok.asp deletes one keyword or the ticked ones.
#include <string>
#include <vector>

#include "catalogue/records/action_dispatch.h"
#include "catalogue/records/paged_listing.h"
#include "catalogue/records/record_pages.h"
#include "catalogue/records/record_properties.h"
#include "runtime/class_rows.h"
#include "runtime/encoding.h"
#include "runtime/global.h"
#include "runtime/page_db.h"
#include "runtime/site_settings.h"

namespace brisvane::catalogue::records {
namespace {

constexpr int kGridRows = 10;
constexpr int kGridColumns = 3;

bool HasKeyword(Page& page) { return !FieldText(page.Prop(kKeyword)).empty(); }

void ReadKeyword(Page& page) {
  page.Prop(kKeyword) = Variant(global::HostRequest().QueryString().Item("keyword"));
}

// The condition: the typed word goes into the LIKE pattern as a bound
// value, so whatever it holds it can only narrow the list (its wildcards
// keep their meaning).
void BuildCondition(Page& page) {
  if (!HasKeyword(page)) {
    page.Prop(kListSql) = Variant("order by id desc");
    page.Prop(kCountSql) = Variant("");
    return;
  }
  page.Prop(kListSql) = Variant("where keyword like ? order by id desc");
  page.Prop(kCountSql) = Variant("where keyword like ?");
}

std::vector<Variant> ConditionValues(Page& page) {
  if (!HasKeyword(page)) return {};
  std::string pattern = "%";
  pattern += FieldText(page.Prop(kKeyword));
  pattern += "%";
  return {Variant(pattern)};
}

std::string CountSql(Page& page) {
  return "select count(*) as db_count from keyword " + CStr(page.Prop(kCountSql));
}

std::string ListSql(Page& page, bool first_page) {
  return std::string(first_page ? "select top 30 * from keyword " : "select * from keyword ") +
         CStr(page.Prop(kListSql));
}

std::string OwnAddress(Page& page, const std::string& page_number) {
  return "keyword_manage.asp?keyword=" + UrlEncoded(page.Prop(kKeyword)) + "&page=" + page_number;
}

constexpr ListingKind kKeywordListing = {
    .rows_per_page = 30,
    .starts_clock = true,
    .prepare = BuildCondition,
    .count_sql = CountSql,
    .list_sql = ListSql,
    .params = ConditionValues,
    .return_address = OwnAddress,
};

std::string KeywordCell(const ado::Recordset& rs) {
  const std::string id = HtmlEncode(FieldText(rs.Value("id")));
  const std::string keyword = FieldText(rs.Value("keyword"));
  std::string cell = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">";
  cell += "<tr><td width=\"225\" height=\"25\">";
  cell += "<input type=\"checkbox\" name=\"id\" id=\"id\" value=\"" + id + "\">";
  cell += "<b>" + HtmlEncode(keyword) + "</b>";
  cell += " [<a href=\"javascript:keyword_delete(" + id + ")\">删除</a>]";
  cell += "</td></tr><tr><td height=\"25\">";
  cell += "搜索次数：" + HtmlEncode(FieldText(rs.Value("hot")));
  cell +=
      " <a href=\"keyword_manage.asp?keyword=" + UrlEncoded(Variant(keyword)) + "\">相关搜索</a>";
  cell += "</td></tr></table>";
  return cell;
}

// showContent: at most ten rows of three keyword cells.
void KeywordGrid(Page& page, std::span<Variant>, Variant&) {
  Response& response = global::HostResponse();
  ado::Recordset& rs = RecordsetOf(page);
  for (int row = 0; row < kGridRows; ++row) {
    response.Write("<table border=\"0\" align=\"center\" cellpadding=\"0\" cellspacing=\"0\"><tr>");
    for (int column = 0; column < kGridColumns; ++column) {
      std::string cell = "<td width=\"250\" bgcolor=\"#FFFFFF\">";
      if (!rs.Eof()) {
        cell += KeywordCell(rs);
        rs.MoveNext();
      }
      response.Write(cell + "</td>");
    }
    response.Write("</tr></table>");
    if (rs.Eof()) break;
  }
  CloseAndDrop(page, kRs);
  CloseAndDrop(page, kConn);
  response.Write("<br>");
}

std::string PagerLink(Page& page, int64_t p, bool) {
  return "?keyword=" + UrlEncoded(page.Prop(kKeyword)) + "&page=" + std::to_string(p) +
         "&db_count=" + FieldText(page.Prop(kDbCount));
}

constexpr PagerKind kKeywordPager = {.link = PagerLink, .summary_word = "个关键词 页次："};

constexpr ActionPair kKeywordActions = {"del", "delete", "alldel", "alldelete"};
constexpr DeleteKind kKeywordDelete = {
    .statement = "delete from keyword where id=",
    .bulk_message = kDeletedMessage,
    .bulk_tags = ScriptTags::kCapitalised,
};

}  // namespace

void AddKeywordPages(ClassTable& table) {
  using rows::Own;
  using rows::Proc;
  table.push_back(rows::Using(
      {kConn, kKeyword, kTime1, kTime2, kRs, kListSql, kCountSql, kDbCount, kPage, kCurrentPage,
       kSql, kTotalPut},
      rows::Row(10, "keyword_manage.asp", rows::Args::kSettings,
                std::string("conn connstr Keyword Time1 Time2 rs list_sql count_sql ") +
                    std::string(kPagedListingProperties),
                {rows::Prologue(), rows::Connect("QDB"), Own(ReadKeyword),
                 rows::WriteVariable("Keyword"), Own(PagedListing, kKeywordListing)},
                {Proc("showContent", KeywordGrid), Proc("showpage", Pager, kKeywordPager)})));
  table.push_back(rows::Using(
      {kCounter, kConn},
      rows::Row(11, "keyword_ok.asp", rows::Args::kSettings, "conn connstr",
                {rows::Prologue(), rows::Connect("QDB"), Own(ActionDispatch, kKeywordActions)},
                {Proc("delete", DeleteOne, kKeywordDelete),
                 Proc("alldelete", DeleteTicked, kKeywordDelete)})));
}

}  // namespace brisvane::catalogue::records
