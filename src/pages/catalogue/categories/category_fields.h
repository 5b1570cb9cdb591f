// The posted values the category actions store: cleaned by the page's own
// `filtration`, with an empty parent or letter stored as "0" (none).
#ifndef BRISVANE_PAGES_CATALOGUE_CATEGORIES_CATEGORY_FIELDS_H_
#define BRISVANE_PAGES_CATALOGUE_CATEGORIES_CATEGORY_FIELDS_H_

#include <string_view>

#include "frame/cleaning.h"
#include "frame/page.h"
#include "platform/ado.h"
#include "values/variant.h"

namespace brisvane::catalogue::categories {

// "0" for a value that cleaned to nothing; the value otherwise.
Variant ZeroWhenEmpty(const Variant& value);

// Stores a category's cleaned name, parent and letter into the current or
// new row of `rs`; an empty parent or letter becomes "0".
void StoreCategory(ado::Recordset& rs, const Variant& name, const Variant& sort_id,
                   const Variant& alphabetical_id);

}  // namespace brisvane::catalogue::categories

#endif  // BRISVANE_PAGES_CATALOGUE_CATEGORIES_CATEGORY_FIELDS_H_
