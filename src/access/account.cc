// admin_ok.asp: stores the posted name and the digest of the posted password
// in the logged-in administrator's record.
#include "access/access_pages.h"
#include "runtime/answers.h"
#include "runtime/cleaning.h"
#include "runtime/global.h"
#include "runtime/page_db.h"

namespace brisvane::access {
namespace {

constexpr int kAccountClass = 13;

void ChangeAccount(Page& page, const BlockSpec&, std::span<Variant>) {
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

void AttachAccountPage(ClassTable& table) { AttachBlock(table, kAccountClass, 4, ChangeAccount); }

}  // namespace brisvane::access
