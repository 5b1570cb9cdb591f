// The rule pages' own shapes of the shared page database steps
// (runtime/page_db.h), and the reading of a posted value.
#ifndef BRISVANE_GATHERING_RULE_RECORDS_H_
#define BRISVANE_GATHERING_RULE_RECORDS_H_

#include <string>
#include <string_view>

#include "platform/ado.h"
#include "runtime/page.h"
#include "runtime/page_db.h"
#include "runtime/variant.h"

namespace brisvane::gathering::rules {

// A new "adodb.recordset" in `rs`, opened on `conn` with a keyset cursor and
// the lock number in its ADO meaning.
ado::Recordset& OpenRules(Page& page, std::string_view sql, int lock);

// `rs`, then `conn`.
void CloseRecordsAndConnection(Page& page);

// A posted form field of the request.
std::string Posted(std::string_view name);

}  // namespace brisvane::gathering::rules

#endif  // BRISVANE_GATHERING_RULE_RECORDS_H_
