// What the two page generators share: the template read whole, its
// placeholders filled, and the generated page written whole, all through
// the file-system object in the server's ANSI code page. Paths are mapped
// by the server from the administration folder ("..\template\...").
#ifndef BRISVANE_PAGES_CATALOGUE_CATEGORIES_STATIC_PAGES_H_
#define BRISVANE_PAGES_CATALOGUE_CATEGORIES_STATIC_PAGES_H_

#include <string>
#include <string_view>

#include "frame/page.h"

namespace brisvane::catalogue::categories {

inline constexpr std::string_view kTitlePlaceholder = "[quorvalen]title[/quorvalen]";
inline constexpr std::string_view kSortPlaceholder = "[quorvalen]sort[/quorvalen]";
inline constexpr std::string_view kSortListPlaceholder = "[quorvalen]sort_list[/quorvalen]";
inline constexpr std::string_view kDbListPlaceholder = "[quorvalen]db_list[/quorvalen]";

// Makes the page's `fso` and reads the template into `quorvalen`, through
// `qtemplate`, which is closed and dropped again.
void ReadTemplate(Page& page, std::string_view template_path);

// Replaces the title and the category name in `quorvalen`, then the body
// placeholder by `body`, each everywhere it occurs and in that order.
void FillTemplate(Page& page, std::string_view body_placeholder, std::string_view body);

// Writes `quorvalen` and a line break to the page at `output_path`
// (overwritten whole) through `qhtml`, then drops the streams and `fso`.
void WriteGeneratedPage(Page& page, const std::string& output_path);

// Steps 2 to 4 of both generators: the request's `id`, refused when it
// fails the id test; the category's name into `sort`, or the missing-record
// text when no category has that id. Returns the category's id as the
// database holds it.
std::string ReadRequestedCategory(Page& page);

}  // namespace brisvane::catalogue::categories

#endif  // BRISVANE_PAGES_CATALOGUE_CATEGORIES_STATIC_PAGES_H_
