#include "rule_records.h"

#include "frame/global.h"
#include "frame/page_db.h"

namespace brisvane::gathering::rules {

ado::Recordset& OpenRules(Page& page, std::string_view sql, int lock) {
  return OpenRecordset(page, kRs, sql, kKeysetCursor, lock);
}

void CloseRecordsAndConnection(Page& page) {
  CloseAndDrop(page, kRs);
  CloseAndDrop(page, kConn);
}

std::string Posted(std::string_view name) { return global::HostRequest().Form().Item(name); }

}  // namespace brisvane::gathering::rules
