// sort_ok.asp: adds, changes, deletes and bulk-deletes single categories,
// chosen by the request's `action`, and returns to the list page the
// administrator came from.
#include <string>

#include "catalogue/categories/category_pages.h"
#include "catalogue/categories/category_text.h"
#include "category_fields.h"
#include "category_properties.h"
#include "category_records.h"
#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "frame/site_settings.h"

namespace brisvane::catalogue::categories {
namespace {

// Refuses an id that fails the id test, after closing the connection.
void RequireId(Page& page, const Variant& id) {
  if (PassesIdTest(id)) return;
  CloseAndDrop(page, kConn);
  RefuseIllegalId();
}

// A category goes with its direct children; deeper rows are not looked for.
void DeleteCategory(Page& page, const std::string& id) {
  ExecuteStatement(page, "delete from sort where id=" + id);
  ExecuteStatement(page, "delete from sort where sort_id=" + id);
}

void Dispatch(Page& page) {
  const std::string action = global::HostRequest().Item("action");
  if (action == "add") {
    page.Call("Add");
  } else if (action == "edit") {
    page.Call("Edit");
  } else if (action == "del") {
    page.Call("delete");
  } else if (action == "alldel") {
    page.Call("alldelete");
  }
}

void Add(Page& page, std::span<Variant>, Variant&) {
  const Variant alphabetical_id = CleanedFormValue(page, kAlphabeticalId);
  const Variant sort_id = CleanedFormValue(page, kSortId);
  auto rs = OpenRecords(page, "select * from sort where id is null", ado::kLockOptimistic);
  rs->AddNew();
  StoreCategory(*rs, CleanedFormValue(page, kSort), sort_id, alphabetical_id);
  rs->Update();
  rs->Close();
  CloseAndDrop(page, kConn);
  Write(AlertAndReturn(kAddedMessage, ReturnAddress()));
}

void Edit(Page& page, std::span<Variant>, Variant&) {
  const Variant id(global::HostRequest().Form().Item("id"));
  RequireId(page, id);
  const Variant alphabetical_id = CleanedFormValue(page, kAlphabeticalId);
  const Variant sort_id = CleanedFormValue(page, kSortId);
  auto rs = OpenRecords(page, "select * from sort where id=" + CStr(id), ado::kLockOptimistic);
  if (HasNoRows(*rs)) {
    rs->Close();
    CloseAndDrop(page, kConn);
    global::HostApplication().Set("sort_db_count", Variant(""));
    Write(kRecordMissingAlert);
    EndResponse();
  }
  StoreCategory(*rs, CleanedFormValue(page, kSort), sort_id, alphabetical_id);
  rs->Update();
  rs->Close();
  CloseAndDrop(page, kConn);
  Write(AlertAndReturn(kChangedMessage, ReturnAddress()));
}

void Delete(Page& page, std::span<Variant>, Variant&) {
  const Variant id(global::HostRequest().QueryString().Item("id"));
  RequireId(page, id);
  DeleteCategory(page, CStr(id));
  CloseAndDrop(page, kConn);
  Write(AlertAndReturn(kDeletedMessage, ReturnAddress()));
}

// The ids are deleted one by one in request order: a refused id stops the
// run, and those before it stay deleted.
void DeleteAll(Page& page, std::span<Variant>, Variant&) {
  const RequestCollection& query = global::HostRequest().QueryString();
  if (query.Item("id").empty()) {
    CloseAndDrop(page, kConn);
    Write(kNothingSelectedAlert);
    return;
  }
  const int32_t count = query.Count("id");
  for (int32_t i = 1; i <= count; ++i) {
    page.Prop(kCounter) = Variant(i);
    const Variant id(query.Item("id", i));
    RequireId(page, id);
    DeleteCategory(page, CStr(id));
  }
  CloseAndDrop(page, kConn);
  Write(AlertAndReturn(kBulkDeletedMessage, ReturnAddress(), ScriptTags::kLowerCase));
}

}  // namespace

void AddCategoryActionPage(ClassTable& table) {
  using rows::Proc;
  table.push_back(rows::Using(
      {kCounter, kConn},
      rows::Row(9, "sort_ok.asp", rows::Args::kSettings, "conn connstr",
                {rows::Prologue(), rows::Connect(), rows::Own(Dispatch)},
                {rows::Labelled("add", Proc("Add", Add)),
                 rows::Labelled("edit", Proc("Edit", Edit)), Proc("delete", Delete),
                 Proc("alldelete", DeleteAll), rows::Filtration(Cleaning::kCategory)})));
}

}  // namespace brisvane::catalogue::categories
