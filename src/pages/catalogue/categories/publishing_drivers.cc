// The publishing drivers generate nothing themselves: each writes one small
// inline frame per file to generate, and the browser loads each frame's
// generator page, so a large run is split into one request per file.
#include <string>
#include <string_view>

#include "catalogue/categories/category_pages.h"
#include "catalogue/categories/category_text.h"
#include "category_properties.h"
#include "category_records.h"
#include "frame/class_rows.h"
#include "frame/global.h"
#include "frame/page_db.h"

namespace brisvane::catalogue::categories {
namespace {

constexpr int32_t kDriverTimeoutSeconds = 99999999;

constexpr std::string_view kFirstLevelGenerator = "create_sort_one_ok.asp";
constexpr std::string_view kListGenerator = "create_sort_two_ok.asp";

void WriteFrame(std::string_view generator, const std::string& id) {
  Write(
      "<iframe name=\"html\" frameborder=\"0\" width=\"100%\" height=\"25\" scrolling=\"no\" "
      "src=\"" +
      std::string(generator) + "?id=" + Url(id) + "\"></iframe>");
}

// The frames of the list pages of a category's children. The id is the
// request's text, untested: it reaches the database only as a parameter.
void CreateSortTwo(Page& page, std::span<Variant> args, Variant&) {
  const Variant parent = args.empty() ? Variant() : ValueOf(args[0]);
  auto rs = PageConnection(page)->Execute("select id,sort_id from sort where sort_id=?",
                                          std::span(&parent, 1));
  while (!rs->Eof()) {
    WriteFrame(kListGenerator, FieldText(*rs, "id"));
    rs->MoveNext();
  }
  rs->Close();
}

// Runs `each` once for every id ticked in the query, in order, with the
// page's nn and id properties holding the count and the id.
template <typename Each>
void ForEachChosenId(Page& page, Each each) {
  const RequestCollection& query = global::HostRequest().QueryString();
  const int32_t count = query.Count("id");
  for (int32_t nn = 1; nn <= count; ++nn) {
    page.Prop(kNn) = Variant(nn);
    page.Prop(kId) = Variant(query.Item("id", nn));
    each();
  }
}

void ChosenFirstLevel(Page& page) {
  global::HostServer().SetScriptTimeout(kDriverTimeoutSeconds);
  ForEachChosenId(page, [&page] {
    WriteFrame(kFirstLevelGenerator, CStr(page.Prop(kId)));
    page.Call("create_sort_two", page.Prop(kId));
  });
  CloseAndDrop(page, kConn);
}

void ChosenLists(Page& page) {
  global::HostServer().SetScriptTimeout(kDriverTimeoutSeconds);
  ForEachChosenId(page, [&page] { WriteFrame(kListGenerator, CStr(page.Prop(kId))); });
}

void Everything(Page& page) {
  global::HostServer().SetScriptTimeout(kDriverTimeoutSeconds);
  ado::Recordset& rs =
      OpenInto(page, kRs, "select id,sort_id from sort where sort_id=0", ado::kLockReadOnly);
  while (!rs.Eof()) {
    Variant id = rs.Value("id");
    WriteFrame(kFirstLevelGenerator, CStr(id));
    page.Call("create_sort_two", id);
    rs.MoveNext();
  }
  CloseAndDrop(page, kRs);
  CloseAndDrop(page, kConn);
}

}  // namespace

void AddPublishingDriverPages(ClassTable& table) {
  using rows::Own;
  using rows::Proc;
  table.push_back(rows::Using(
      {kConn, kNn, kId},
      rows::Row(27, "create_sort_one_instruction.asp", rows::Args::kSettings, "conn connstr nn id",
                {rows::Prologue(), rows::Connect(), Own(ChosenFirstLevel)},
                {Proc("create_sort_two", CreateSortTwo)})));
  table.push_back(rows::Using(
      {kNn, kId}, rows::Row(57, "create_sort_two_instruction.asp", rows::Args::kSettings, "nn id",
                            {rows::Prologue(), Own(ChosenLists)})));
  table.push_back(
      rows::Using({kConn, kRs},
                  rows::Row(58, "create_all_instruction.asp", rows::Args::kSettings,
                            "conn connstr rs", {rows::Prologue(), rows::Connect(), Own(Everything)},
                            {Proc("create_sort_two", CreateSortTwo)})));
  // create_all.asp, the page that starts the above, is frame blocks only.
  table.push_back(rows::Row(21, "create_all.asp", rows::Args::kSettings, "",
                            {rows::Prologue(), rows::Empty()}));
}

}  // namespace brisvane::catalogue::categories
