// db_add_ok.asp inserts a record typed into the add form; db_edit_ok.asp
// saves the edit form. Both clean every field, store the addresses without
// "http://" and refuse an address that another record already holds.
#include <string>
#include <vector>

#include "catalogue/records/record_answers.h"
#include "catalogue/records/record_pages.h"
#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "record_properties.h"
#include "values/text.h"

namespace brisvane::catalogue::records {
namespace {

Variant Cleaned(Page& page, std::string_view value) {
  Variant argument{std::string(value)};
  return page.Call("filtration", argument);
}

// `Content` and `Url`: cleaned, then "http://" removed from the address.
void ReadContentAndUrl(Page& page) {
  const RequestCollection& form = global::HostRequest().Form();
  page.Prop(kContent) = Cleaned(page, form.Item("content"));
  page.Prop(kUrl) = Variant(WithoutHttp(FieldText(Cleaned(page, form.Item("url")))));
}

// The five fields, in their order; the source address loses "http://"
// before its cleaning, the record address after it.
void StoreFields(Page& page) {
  const RequestCollection& form = global::HostRequest().Form();
  ado::Recordset& rs = RecordsetOf(page);
  rs.SetValue("title", Cleaned(page, form.Item("title")));
  rs.SetValue("url", page.Prop(kUrl));
  const Variant& content = page.Prop(kContent);
  rs.SetValue("content", FieldText(content).empty() ? Variant::Null() : content);
  rs.SetValue("source", Cleaned(page, form.Item("source")));
  rs.SetValue("source_url", Cleaned(page, WithoutHttp(form.Item("source_url"))));
}

[[noreturn]] void RefuseDuplicate(Page& page, std::shared_ptr<ado::Recordset>& found) {
  CloseAndDrop(found);
  CloseAndDrop(page, kConn);
  global::HostResponse().Write(DuplicateUrlAlert(FieldText(page.Prop(kUrl))));
  EndResponse();
}

// The address lookup before a write; the value is bound, never spliced.
std::shared_ptr<ado::Recordset> FindAddress(Page& page, std::string_view columns) {
  const std::vector<Variant> params = {page.Prop(kUrl)};
  return ExecuteQuery(page, "select " + std::string(columns) + " from db where url = ?", params);
}

void InsertRecord(Page& page) {
  ReadContentAndUrl(page);
  // The lookup and the insert run in one write transaction, so a gathering
  // run cannot store the same address in between.
  const auto conn = PageConnection(page);
  ado::WriteTransaction transaction(*conn);
  auto found = FindAddress(page, "url");
  if (!found->Eof()) RefuseDuplicate(page, found);
  CloseAndDrop(found);
  OpenRecordset(page, kRs, "select * from db where id is null", kKeysetCursor, kOptimisticLock);
  RecordsetOf(page).AddNew();
  StoreFields(page);
  RecordsetOf(page).Update();
  transaction.Commit();
  CloseAndDrop(page, kRs);
  CloseAndDrop(page, kConn);
  global::HostResponse().Write(AlertAndGo(kAddedMessage, "db_add.asp"));
}

void UpdateRecord(Page& page) {
  page.Prop(kId) = Variant(global::HostRequest().Form().Item("id"));
  if (!PassesIdTest(page.Prop(kId))) {
    CloseAndDrop(page, kConn);
    RefuseIllegalId();
  }
  ReadContentAndUrl(page);
  const auto conn = PageConnection(page);
  ado::WriteTransaction transaction(*conn);
  auto found = FindAddress(page, "id,url");
  // Only the first record holding the address counts.
  if (!found->Eof() && CLng(found->Value("id")) != CLng(page.Prop(kId))) {
    RefuseDuplicate(page, found);
  }
  CloseAndDrop(found);
  // The id passed the id test: it cannot change the statement.
  OpenRecordset(page, kRs, "select * from db where id=" + CStr(page.Prop(kId)), kKeysetCursor,
                kOptimisticLock);
  if (HasNoRows(RecordsetOf(page))) {
    CloseAndDrop(page, kRs);
    CloseAndDrop(page, kConn);
    global::HostResponse().Write(kRecordMissingAlert);
    EndResponse();
  }
  StoreFields(page);
  RecordsetOf(page).Update();
  transaction.Commit();
  CloseAndDrop(page, kRs);
  CloseAndDrop(page, kConn);
  global::HostResponse().Write(AlertAndBack(kChangedMessage));
}

}  // namespace

void AddRecordEditPages(ClassTable& table) {
  table.push_back(rows::Using(
      {kConn, kRs, kContent, kUrl},
      rows::Row(39, "db_add_ok.asp", rows::Args::kSettings, "conn connstr rs Content Url",
                {rows::Prologue(), rows::Connect(), rows::Own(InsertRecord)},
                {rows::Filtration(Cleaning::kRecord)})));
  table.push_back(rows::Using(
      {kConn, kRs, kId, kContent, kUrl},
      rows::Row(20, "db_edit_ok.asp", rows::Args::kSettings, "conn connstr rs id Content Url",
                {rows::Prologue(), rows::Connect(), rows::Own(UpdateRecord)},
                {rows::Filtration(Cleaning::kRecord)})));
  // db_add.asp, the add form, is frame blocks only.
  table.push_back(rows::Row(19, "db_add.asp", rows::Args::kSettings, "conn connstr",
                            {rows::Prologue(), rows::Connect(), rows::Empty()}));
  AddRecordEditFormPage(table);
}

}  // namespace brisvane::catalogue::records
