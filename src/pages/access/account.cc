// admin_ok.asp: stores the posted name and the digest of the posted password
// in the logged-in administrator's record.
#include "access/access_pages.h"
#include "access/md5.h"
#include "access_properties.h"
#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/cleaning.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "frame/site_settings.h"

namespace brisvane::access {
namespace {

void ChangeAccount(Page& page) {
  page.Prop(kPassword) = CleanedFormValue(page, kPassword);
  const Variant administrator = global::HostSession().Get(AdministratorKey(page));
  OpenRecordset(page, kRs, "select * from admin where username=?", kKeysetCursor, kOptimisticLock,
                {administrator});
  if (NoRecord(page)) {
    CloseAndDrop(page, kRs);
    CloseAndDrop(page, kConn);
    global::HostResponse().Write(kRecordMissingAlert);
    EndResponse();
  }
  RecordsetOf(page).SetValue("username", CleanedFormValue(page, kUsername));
  RecordsetOf(page).SetValue("password", page.Call("MD5", page.Prop(kPassword)));
  RecordsetOf(page).Update();
  CloseAndDrop(page, kRs);
  CloseAndDrop(page, kConn);
  global::HostResponse().Write(AlertAndGo(kChangedMessage, "admin.asp"));
}

}  // namespace

void AddAccountPage(ClassTable& table) {
  table.push_back(rows::Using(
      {kAdminSession, kConn, kRs, kPassword},
      rows::Row(13, "admin_ok.asp", rows::Args::kSettings,
                "conn connstr m_lOnBits m_l2Power rs password",
                {rows::Prologue(), rows::Connect(), rows::Empty(), rows::Own(ChangeAccount)},
                rows::Join({md5::PublicProcedure(), rows::Filtration(Cleaning::kAccount)},
                           md5::PrivateProcedures()))));
}

}  // namespace brisvane::access
