// The blocks many pages share, written once and referenced by the class
// table: the prologue and its variants, the connection block, and the three
// small frame blocks. The session-writing block of the account pages lives
// with those pages.
#ifndef BRISVANE_FRAME_FRAME_BLOCKS_H_
#define BRISVANE_FRAME_FRAME_BLOCKS_H_

#include <span>
#include <string_view>

#include "frame/class_table.h"
#include "frame/page.h"

namespace brisvane {

// InitFunction1 of most pages: copies the arguments into the first
// properties, sends the no-cache headers, and ends the response with
// NotLoggedInAlert unless an administrator is logged in.
void PagePrologue(Page& page, const BlockSlot& slot, std::span<Variant> args);

// The prologue's steps for pages that run them inside their own first
// block. Each runs inside the caller's trap.
void CopyParameters(Page& page, std::span<Variant> args);  // step 1
// The first 13 arguments at most: those a settings-only first block copies.
std::span<Variant> SettingsOf(std::span<Variant> args);
void SendNoCacheHeaders();  // steps 3 to 6
// Step 7; `admin_session` is the page's Admin_Session property.
void GuardAdministrator(const Variant& admin_session);
// Steps 3 to 7 with the prologue's failure rule: a failure is logged with
// `label` and the page then ends as for a missing login.
void PrologueChecks(Page& page, const std::string& label);

// InitFunction1 of a page that runs the prologue's checks without taking
// the settings (its Admin_Session property is put by the host page).
void GuardBlock(Page& page, const BlockSlot& slot, std::span<Variant> args);

// Opens the database named by the page property `setting` ("DB" or "QDB")
// into `conn`, with the connection text in `connstr`; on a failed Open
// writes ConnectErrorText and ends the response.
void OpenPageConnection(Page& page, std::string_view setting);
// InitFunction2 of the pages with a connection; slot.param is the setting.
void ConnectBlock(Page& page, const BlockSlot& slot, std::span<Variant> args);

// InitFunction1 of the login page: copies the settings (no headers, no
// guard: the visitor is not logged in yet) and opens the database named by
// slot.param.
void CopyAndConnectBlock(Page& page, const BlockSlot& slot, std::span<Variant> args);

void EmptyBlock(Page& page, const BlockSlot& slot, std::span<Variant> args);
// Writes the page property slot.param, HTML-encoded.
void WriteVariableBlock(Page& page, const BlockSlot& slot, std::span<Variant> args);
// Writes the query-string parameter slot.param, HTML-encoded.
void WriteQueryStringBlock(Page& page, const BlockSlot& slot, std::span<Variant> args);

// The rows of the include pages that only connect: conn.asp (the site
// database) and connstr.asp (the keyword database).
void AddConnectionPages(ClassTable& table);

}  // namespace brisvane

#endif  // BRISVANE_FRAME_FRAME_BLOCKS_H_
