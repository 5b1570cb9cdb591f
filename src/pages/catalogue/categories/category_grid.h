// The category layouts that the category pages and the publishing pages
// share: categories three to a row, each row a table of its own; the index
// letters as options; and the second-level categories of one parent
// grouped by index letter, one table row per letter.
#ifndef BRISVANE_PAGES_CATALOGUE_CATEGORIES_CATEGORY_GRID_H_
#define BRISVANE_PAGES_CATALOGUE_CATEGORIES_CATEGORY_GRID_H_

#include <span>
#include <string>

#include "frame/page.h"
#include "platform/ado.h"

namespace brisvane::catalogue::categories {

// The cells of a grid: the first-level lists give every cell a white
// background, the grouped lists none.
enum class GridCells { kFirstLevel, kSecondLevel };

// The check box of an entry, by which the lists send the ticked ids.
std::string CategoryCheckBox(const std::string& id);

// Writes one category (the recordset's current row) into its cell.
using EntryWriter = void (*)(const ado::Recordset& rs);

// Writes the categories from the recordset's current row to its end, three
// to a row; a last row with fewer keeps its empty cells. The page's `I` is
// the cell counter, as on every page that loops.
void WriteRowsOfThree(Page& page, ado::Recordset& rs, GridCells cells, EntryWriter entry);

// The first-level categories in the database's order, three to a row;
// then closes the recordset (`rs`) and the connection, and stores
// "sort_manage.asp" as the address the actions return to.
void WriteFirstLevelList(Page& page, EntryWriter entry);

// One option per index letter of `letters`, in its order: the letter's id
// as the value, its label as the text, each followed by a line break.
void WriteLetterOptions(ado::Recordset& letters);

// The second-level categories of the parent in the page's `sort_id`, one
// table row per index letter (letters in `rsa`, each letter's categories in
// `rs`, ordered by name); then closes both and the connection, and stores
// the second-level category page of the parent (its `sort` and `sort_id`,
// URL-encoded) as the address the actions return to. Categories without a
// known letter are not shown.
void WriteGroupedList(Page& page, EntryWriter entry);

// Block 3 of the second-level pages: `sort` and `sort_id` from the query
// string; a `sort_id` that fails the id test closes the connection and
// refuses the request.
void ReadParentRequest(Page& page);

}  // namespace brisvane::catalogue::categories

#endif  // BRISVANE_PAGES_CATALOGUE_CATEGORIES_CATEGORY_GRID_H_
