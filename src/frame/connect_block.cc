// The connection block: opens the site or keyword database named by a
// setting, through the platform's connection object, into `conn`.
#include <exception>
#include <string>

#include "frame/answers.h"
#include "frame/class_rows.h"
#include "frame/frame_blocks.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "values/script_error.h"

namespace brisvane {
namespace {

constexpr std::string_view kConnectionProgId = "ADODB.CONNECTION";

// "DBQ=" + the file's path + the driver entries. The setting is relative to
// the site folder, which lies above the requesting page's folder.
std::string ConnectionString(const Variant& setting) {
  std::string text = "DBQ=";
  text += global::HostServer().MapPath("../" + CStr(setting));
  text += ";DefaultDir=;DRIVER={Microsoft Access Driver (*.mdb)};";
  return text;
}

}  // namespace

void OpenPageConnection(Page& page, std::string_view setting) {
  page.Prop(kConnstr) = Variant(ConnectionString(page.Prop(setting)));
  page.Prop(kConn) = Variant(global::HostServer().CreateObject(kConnectionProgId));
  Variant argument = page.Prop(kConnstr);
  try {
    ObjectAs<Object>(page.Prop(kConn))->Invoke("Open", std::span(&argument, 1));
    return;
  } catch (const ScriptError& e) {
    if (e.IsEndResponse()) throw;
  } catch (const std::exception&) {
  }
  // A database that cannot be opened is the settings' fault, told to the
  // administrator rather than logged.
  page.Prop(kConn) = Variant::Nothing();
  global::HostResponse().Write(kConnectErrorText);
  EndResponse();
}

void ConnectBlock(Page& page, const BlockSlot& slot, std::span<Variant>) {
  OpenPageConnection(page, slot.param);
}

void CopyAndConnectBlock(Page& page, const BlockSlot& slot, std::span<Variant> args) {
  CopyParameters(page, SettingsOf(args));
  OpenPageConnection(page, slot.param);
}

}  // namespace brisvane

namespace brisvane {

void AddConnectionPages(ClassTable& table) {
  table.push_back(
      rows::Row(15, "conn.asp", rows::Args::kNone, "conn connstr DB", {rows::Connect("DB")}));
  table.push_back(
      rows::Row(16, "connstr.asp", rows::Args::kNone, "conn connstr QDB", {rows::Connect("QDB")}));
}

}  // namespace brisvane
