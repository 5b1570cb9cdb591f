#include "gathering/rule_records.h"

#include "runtime/global.h"

namespace brisvane::gathering::rules {

ado::Recordset& OpenRules(Page& page, std::string_view sql, int lock) {
  return OpenRecordset(page, "rs", sql, kKeysetCursor, lock);
}

void CloseRecordsAndConnection(Page& page) {
  CloseAndDrop(page, "rs");
  CloseAndDrop(page, "conn");
}

std::string Posted(std::string_view name) { return global::HostRequest().Form().Item(name); }

}  // namespace brisvane::gathering::rules
