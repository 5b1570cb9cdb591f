#include "category_grid.h"

#include <string_view>

#include "catalogue/categories/category_text.h"
#include "category_properties.h"
#include "category_records.h"
#include "frame/answers.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "frame/site_settings.h"

namespace brisvane::catalogue::categories {
namespace {

std::string SecondLevelAddress(Page& page) {
  return "sort_list.asp?sort=" + Url(CStr(page.Prop(kSort))) +
         "&sort_id=" + Url(CStr(page.Prop(kSortId)));
}

constexpr std::string_view kGridTable =
    "<table width='100%' border='0' cellpadding='0' cellspacing='0'>";

std::string_view CellStart(GridCells cells, int n) {
  if (cells == GridCells::kFirstLevel) {
    return n == 1 ? "<td width='33%' height='25' bgcolor='#FFFFFF'>"
                  : "<td width='33%' bgcolor='#FFFFFF'>";
  }
  return n == 1 ? "<td width='33%' height='25'>" : "<td width='33%'>";
}

// The row and cell of one letter's group, up to the categories.
void WriteLetterHead(const std::string& label) {
  Response& out = global::HostResponse();
  out.Write("<tr><td width='25' align='center' bgcolor='#ECE9D8'><b>" + Html(label) + "</b></td>");
  out.Write("<td bgcolor='#FFFFFF'><a name='" + Html(label) + "' id='" + Html(label) + "'></a>");
}

}  // namespace

std::string CategoryCheckBox(const std::string& id) {
  return "<input name='id' type='checkbox' id='id' value='" + id + "'>";
}

void WriteRowsOfThree(Page& page, ado::Recordset& rs, GridCells cells, EntryWriter entry) {
  Response& out = global::HostResponse();
  while (!rs.Eof()) {
    out.Write(kGridTable);
    out.Write("<tr>");
    for (int32_t n = 1; n <= 3; ++n) {
      page.Prop(kCounter) = Variant(n);
      out.Write(CellStart(cells, n));
      if (!rs.Eof()) {
        entry(rs);
        rs.MoveNext();
      }
      out.Write("</td>");
    }
    out.Write("</tr>");
    out.Write("</table>");
  }
}

void WriteFirstLevelList(Page& page, EntryWriter entry) {
  ado::Recordset& rs =
      OpenInto(page, kRs, "select * from sort where sort_id=0", ado::kLockReadOnly);
  if (!HasNoRows(rs)) WriteRowsOfThree(page, rs, GridCells::kFirstLevel, entry);
  CloseAndDrop(page, kRs);
  CloseAndDrop(page, kConn);
  StoreReturnAddress("sort_manage.asp");
}

void WriteLetterOptions(ado::Recordset& letters) {
  Response& out = global::HostResponse();
  while (!letters.Eof()) {
    out.Write("<option value=\"" + FieldText(letters, "id") + "\">" +
              Html(FieldText(letters, "alphabetical")) + "</option>\r\n");
    letters.MoveNext();
  }
}

void WriteGroupedList(Page& page, EntryWriter entry) {
  ado::Recordset& letters = ExecuteInto(page, kRsa, "select * from alphabetical");
  // The parent passed the id test of block 3; it goes into the statement
  // as it came.
  const std::string parent = CStr(page.Prop(kSortId));
  while (!letters.Eof()) {
    WriteLetterHead(FieldText(letters, "alphabetical"));
    ado::Recordset& children =
        OpenInto(page, kRs,
                 "select * from sort where sort_id=" + parent +
                     " and alphabetical_id=" + FieldText(letters, "id") + " order by sort",
                 ado::kLockReadOnly);
    if (!HasNoRows(children)) WriteRowsOfThree(page, children, GridCells::kSecondLevel, entry);
    CloseAndDrop(page, kRs);
    global::HostResponse().Write("</td></tr>");
    letters.MoveNext();
  }
  CloseAndDrop(page, kRsa);
  CloseAndDrop(page, kConn);
  StoreReturnAddress(SecondLevelAddress(page));
}

void ReadParentRequest(Page& page) {
  const RequestCollection& query = global::HostRequest().QueryString();
  page.Prop(kSort) = Variant(query.Item("sort"));
  page.Prop(kSortId) = Variant(query.Item("sort_id"));
  if (!PassesIdTest(page.Prop(kSortId))) {
    CloseAndDrop(page, kConn);
    RefuseIllegalId();
  }
}

}  // namespace brisvane::catalogue::categories
