// The database steps the rule pages share, on the page's `conn` and `rs`
// properties: a recordset opened through the server's object creation, the
// closing of what a page opened, and the reading of a posted or stored
// value as the pages need it.
#ifndef BRISVANE_GATHERING_RULE_RECORDS_H_
#define BRISVANE_GATHERING_RULE_RECORDS_H_

#include <string>
#include <string_view>

#include "platform/ado.h"
#include "runtime/page.h"
#include "runtime/variant.h"

namespace brisvane::gathering::rules {

// A new "adodb.recordset" in `rs`, opened on `conn` with the cursor and
// lock numbers in their ADO meaning.
ado::Recordset& OpenRules(Page& page, std::string_view sql, int lock);
ado::Recordset& Rules(Page& page);  // the one in `rs`
bool NoRecord(Page& page);          // EOF and BOF at once

// Closes the object a property holds (when it holds one) and drops it.
void CloseAndDrop(Page& page, std::string_view property);
// `rs`, then `conn`.
void CloseRecordsAndConnection(Page& page);

// A posted form field of the request.
std::string Posted(std::string_view name);

// The text of a value, a field object's content included; Null gives "".
std::string TextOrNothing(const Variant& value);

}  // namespace brisvane::gathering::rules

#endif  // BRISVANE_GATHERING_RULE_RECORDS_H_
