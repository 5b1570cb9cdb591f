// db_ok.asp deletes one video record or the ticked ones of the record list
// and search; db_manage_ok.asp purges the records without title, or those
// whose source address begins with a given address.
#include <string>
#include <vector>

#include "action_dispatch.h"
#include "catalogue/records/record_answers.h"
#include "catalogue/records/record_pages.h"
#include "frame/class_rows.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "frame/site_settings.h"
#include "values/text.h"

namespace brisvane::catalogue::records {
namespace {

// The purge form's own refusal of an empty address.
constexpr std::string_view kNoPurgeAddressMessage = "请输入来源网站网址！";

constexpr ActionPair kDeleteActions = {"del", "delete", "alldel", "alldelete"};
constexpr ActionPair kPurgeActions = {"del", "del", "del_url", "del_url"};
constexpr DeleteKind kRecordDelete = {
    .statement = "delete from db where id=",
    .bulk_message = kBulkDeletedMessage,
    .bulk_tags = ScriptTags::kLowerCase,
};

// del: every record without a title.
void PurgeUntitled(Page& page, std::span<Variant>, Variant&) {
  ExecuteStatement(page, "delete from db where title is null");
  CloseAndDrop(page, kConn);
  global::HostResponse().Write(AlertAndBack(kPurgedMessage));
}

// The address as a LIKE prefix: its own %, _ and \ match only themselves.
std::string PrefixPattern(std::string_view address) {
  std::string pattern;
  for (char c : address) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

// del_url: every record whose source address begins with the given one.
// The address is a bound pattern, so it cannot change the statement. An
// empty address would match every gathered record: the purge form refuses
// it, and so does the page, since a purge cannot be undone.
void PurgeBySource(Page& page, std::span<Variant>, Variant&) {
  const std::string url = WithoutHttp(global::HostRequest().QueryString().Item("url"));
  if (url.empty()) {
    CloseAndDrop(page, kConn);
    global::HostResponse().Write(AlertAndBack(kNoPurgeAddressMessage));
    EndResponse();
  }
  const std::vector<Variant> params = {Variant(PrefixPattern(url))};
  ExecuteStatement(page, "delete from db where source_url like ? escape '\\'", params);
  CloseAndDrop(page, kConn);
  global::HostResponse().Write(PurgedFromSiteAlert(url));
}

}  // namespace

void AddRecordDeletePages(ClassTable& table) {
  using rows::Own;
  using rows::Proc;
  table.push_back(rows::Using(
      {kCounter, kConn},
      rows::Row(17, "db_ok.asp", rows::Args::kSettings, "conn connstr",
                {rows::Prologue(), rows::Connect(), Own(ActionDispatch, kDeleteActions)},
                {Proc("delete", DeleteOne, kRecordDelete),
                 Proc("alldelete", DeleteTicked, kRecordDelete)})));
  table.push_back(
      rows::Using({kCounter, kConn},
                  rows::Row(29, "db_manage_ok.asp", rows::Args::kSettings, "conn connstr",
                            {rows::Prologue(), rows::Connect(), Own(ActionDispatch, kPurgeActions)},
                            {Proc("del", PurgeUntitled), Proc("del_url", PurgeBySource)})));
  // db_manage.asp, the purge form, is frame blocks only.
  table.push_back(
      rows::Row(28, "db_manage.asp", rows::Args::kSettings, "", {rows::Prologue(), rows::Empty()}));
}

}  // namespace brisvane::catalogue::records
