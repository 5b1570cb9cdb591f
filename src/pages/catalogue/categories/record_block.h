// One video record as the list page of a second-level category shows it:
// thumbnail (or the fallback image), title and description linked through
// the site's goto.asp, date, source and address.
#ifndef BRISVANE_PAGES_CATALOGUE_CATEGORIES_RECORD_BLOCK_H_
#define BRISVANE_PAGES_CATALOGUE_CATEGORIES_RECORD_BLOCK_H_

#include <string>

#include "platform/ado.h"

namespace brisvane::catalogue::categories {

// The block of the recordset's current record; `show_source` adds the
// source line with its link.
std::string RecordBlock(const ado::Recordset& rs, bool show_source);

}  // namespace brisvane::catalogue::categories

#endif  // BRISVANE_PAGES_CATALOGUE_CATEGORIES_RECORD_BLOCK_H_
