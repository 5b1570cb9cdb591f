// The rule pages' own shapes of the shared page database steps
// (frame/page_db.h), and the reading of a posted value.
#ifndef BRISVANE_PAGES_GATHERING_RULE_RECORDS_H_
#define BRISVANE_PAGES_GATHERING_RULE_RECORDS_H_

#include <string>
#include <string_view>

#include "frame/page.h"
#include "frame/page_db.h"
#include "platform/ado.h"
#include "values/variant.h"

namespace brisvane::gathering::rules {

// A new "adodb.recordset" in `rs`, opened on `conn` with a keyset cursor and
// the lock number in its ADO meaning.
ado::Recordset& OpenRules(Page& page, std::string_view sql, int lock);

// `rs`, then `conn`.
void CloseRecordsAndConnection(Page& page);

// A posted form field of the request.
std::string Posted(std::string_view name);

}  // namespace brisvane::gathering::rules

#endif  // BRISVANE_PAGES_GATHERING_RULE_RECORDS_H_
