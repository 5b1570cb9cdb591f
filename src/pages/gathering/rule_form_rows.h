// The rows of the rule edit forms as data: label, control, the text after
// the control and the help lines, for each field in form order; and the
// required fields that the form's check() asks for.
#ifndef BRISVANE_PAGES_GATHERING_RULE_FORM_ROWS_H_
#define BRISVANE_PAGES_GATHERING_RULE_FORM_ROWS_H_

#include <span>
#include <string_view>

#include "gathering/rule_kinds.h"

namespace brisvane::gathering::rules {

enum class Control { kText, kTextArea, kCharsetSelect };

struct FormRow {
  std::string_view label;   // "网站名称："
  std::string_view column;  // control name and element id
  Control control;
  int size;                                // text inputs: 0 for the browser's default
  int max_length;                          // text inputs: 0 for none
  std::string_view after;                  // written right after the control
  std::span<const std::string_view> help;  // lines of the help row; none: no row
};

struct RequiredField {
  std::string_view column;
  std::string_view alert;
};

struct FormText {
  std::string_view title;
  std::span<const FormRow> rows;
  std::span<const RequiredField> required;
};

const FormText& EditFormText(const RuleKind& kind);

// The options of the charset select: value and shown text.
struct CharsetOption {
  std::string_view value;
  std::string_view text;
};
std::span<const CharsetOption> CharsetOptions();

// The lines of the notes under the form.
std::span<const std::string_view> FormNotes();

}  // namespace brisvane::gathering::rules

#endif  // BRISVANE_PAGES_GATHERING_RULE_FORM_ROWS_H_
