// The two kinds of gathering rule as data: the table, the fields in table
// order with the form each is stored in, and the pages of the kind. The
// rule pages, the edit forms and the include generators all walk these
// tables, so a field is named in one place only.
#ifndef BRISVANE_GATHERING_RULE_KINDS_H_
#define BRISVANE_GATHERING_RULE_KINDS_H_

#include <span>
#include <string>
#include <string_view>

namespace brisvane::gathering::rules {

// How the save pages store a posted field.
enum class Stored {
  kAsTyped,        // the posted value, unchanged
  kDoubled,        // every double quote doubled
  kDoubledOrNull,  // doubled, or Null when the posted value is ""
};

struct RuleField {
  std::string_view column;    // form field and column: "image_start"
  std::string_view variable;  // include variable and page variable: "Image_Start"
  Stored stored;
};

struct RuleKind {
  std::string_view table;             // "gather_list_web"
  std::span<const RuleField> fields;  // table order, without id and range
  bool has_range;                     // the ID rules' last run range
  std::string_view manage_page;
  std::string_view edit_page;
  std::string_view edit_ok_page;
  std::string_view ok_page;      // the delete page
  std::string_view verify_page;  // the test popup, also its window name
  std::string_view run_page;     // the run start page
  std::string_view update_page;  // the include generator, also its frame name
  std::string_view template_path;
  std::string_view include_file;
};

const RuleKind& ListRules();
const RuleKind& IdRules();

// "<iframe name=...update...></iframe>": written after a successful save so
// the browser has the include file rewritten.
std::string FrameLine(const RuleKind& kind);

}  // namespace brisvane::gathering::rules

#endif  // BRISVANE_GATHERING_RULE_KINDS_H_
