// The fetch and cut procedures of the gathering test and run pages, written
// once and listed in the row of every page class that carries them: fetch a page,
// decode its bytes, switch the response to UTF-8, remove listed words, cut
// a text between two markers. They keep no state and write nothing.
#ifndef BRISVANE_GATHERING_RUN_PROCEDURES_H_
#define BRISVANE_GATHERING_RUN_PROCEDURES_H_

#include <span>
#include <vector>

#include "frame/class_table.h"
#include "frame/page.h"
#include "values/variant.h"

namespace brisvane::gathering {

// GetHTTPPage (Url): the body at the address decoded in the page's Charset
// property, or Empty. Every failing step is skipped, nothing is logged.
void GetHTTPPage(Page& page, std::span<Variant> args, Variant& result);
// BytesToBstr (Body, Charset): the bytes decoded in the named set.
void BytesToBstr(Page& page, std::span<Variant> args, Variant& result);
// GBToUTF8 (Text): Text unchanged; the response's code page becomes UTF-8.
void GBToUTF8(Page& page, std::span<Variant> args, Variant& result);
// DefinedFiltration (AspToDll_Str, StrList): the text lower-cased with
// every comma-separated piece of the list removed, also written back.
void DefinedFiltration(Page& page, std::span<Variant> args, Variant& result);
// GetText (Html, StartHtml, EndHtml): the first text between the markers
// without markup, lower-cased, markers removed; Empty when none.
void GetText(Page& page, std::span<Variant> args, Variant& result);

// The procedures after the cleaning, as the rows list them: those of the
// list-page test and run pages, and those of the ID-range ones.
std::vector<ProcEntry> ListFetchProcedures();
std::vector<ProcEntry> IdFetchProcedures();

}  // namespace brisvane::gathering

#endif  // BRISVANE_GATHERING_RUN_PROCEDURES_H_
