// admin_ok.asp: stores the posted name and the digest of the posted password
// in the logged-in administrator's record.
#include "access/access_pages.h"
#include "admin/inc/md5.h"
#include "runtime/answers.h"
#include "runtime/class_rows.h"
#include "runtime/cleaning.h"
#include "runtime/global.h"
#include "runtime/page_db.h"

namespace brisvane::access {
namespace {

void ChangeAccount(Page& page) {
  page.Prop("password") = CleanedFormValue(page, "password");
  const Variant administrator = global::HostSession().Get(AdministratorKey(page));
  OpenRecordset(page, "rs", "select * from admin where username=?", kKeysetCursor, kOptimisticLock,
                {administrator});
  if (NoRecord(page)) {
    CloseAndDrop(page, "rs");
    CloseAndDrop(page, "conn");
    global::HostResponse().Write(kRecordMissingAlert);
    EndResponse();
  }
  RecordsetOf(page).SetValue("username", CleanedFormValue(page, "username"));
  RecordsetOf(page).SetValue("password", page.Call("MD5", page.Prop("password")));
  RecordsetOf(page).Update();
  CloseAndDrop(page, "rs");
  CloseAndDrop(page, "conn");
  global::HostResponse().Write(AlertAndGo(kChangedMessage, "admin.asp"));
}

}  // namespace

void AddAccountPage(ClassTable& table) {
  table.push_back(rows::Row(
      13, "admin_ok.asp", rows::Args::kSettings, "conn connstr m_lOnBits m_l2Power rs password",
      {rows::Prologue(), rows::Connect(), rows::Empty(), rows::Own(ChangeAccount)},
      rows::Join({md5::PublicProcedure(), rows::Filtration(Cleaning::kAccount)},
                 md5::PrivateProcedures())));
}

}  // namespace brisvane::access
