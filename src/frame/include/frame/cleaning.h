// Input cleaning: the seven variants that the pages' `filtration`
// procedures come in. A variant is data: an ordered list of replacements,
// each applied once over the whole text, and whether the ends are trimmed
// of spaces afterwards. What a variant removes decides what the stored data
// can hold and which SQL a page may build from a cleaned value.
#ifndef BRISVANE_FRAME_CLEANING_H_
#define BRISVANE_FRAME_CLEANING_H_

#include <span>
#include <string>
#include <string_view>

#include "frame/page.h"
#include "values/variant.h"

namespace brisvane {

struct Replacement {
  std::string_view find;
  std::string_view with;  // empty: the found text is removed
};

struct CleaningVariant {
  std::string_view name;
  std::span<const Replacement> replacements;
  bool trim = false;
  // Leaves the zero-length text, Empty and Null untouched (the test for
  // the zero-length text comes before any replacement).
  bool skip_blank = false;
};

enum class Cleaning {
  kCategory,  // category names and ids: removes the apostrophe, keeps inner spaces
  kAccount,   // login and account fields: removes every space too
  kSearch,    // the record search word: merges double spaces, removes LIKE specials
  kRecord,    // hand-made records: removes every space, keeps # and %
  kQuoteDoubling,
  kQuoteUndoubling,
  kMarkup,  // gathered texts: removes control characters and a few tags
};

const CleaningVariant& CleaningVariantOf(Cleaning which);

// The cleaned text.
std::string Clean(Cleaning which, std::string_view text);

// The `filtration` procedure of a page: cleans args[0] in place, step by
// step, and assigns the cleaned value to `result`. A Null argument raises
// (Invalid use of Null) at the first replacement, leaving the argument Null
// and the result Empty, except for a variant that skips blanks.
void RunFiltration(Cleaning which, std::span<Variant> args, Variant& result);

// The procedure to put in a page's table row for its `filtration`.
ProcFn FiltrationProcedure(Cleaning which);

// A posted form value through the page's own `filtration`.
Variant CleanedFormValue(Page& page, std::string_view name);

}  // namespace brisvane

#endif  // BRISVANE_FRAME_CLEANING_H_
