// The text of the rule include files: one block per rule, a branch of the
// host page's selection on the requested rule id with one assignment per
// rule field. The include is code the host runs, so every value is written
// as a string literal that cannot end early: double quotes doubled, line
// breaks as the named line-break constants, and no "%>" that would close
// the script block.
#ifndef BRISVANE_GATHERING_RULE_INCLUDE_TEXT_H_
#define BRISVANE_GATHERING_RULE_INCLUDE_TEXT_H_

#include <span>
#include <string>
#include <string_view>

#include "gathering/rule_kinds.h"
#include "values/variant.h"

namespace brisvane::gathering::rules {

// Where the template takes the rule blocks.
inline constexpr std::string_view kRulesPlaceholder = "[qsearch]gather_web_list[/qsearch]";

// True when the server's ANSI code page, in which the include is written,
// holds every character of the text.
bool FitsAnsiCodePage(std::string_view text);

// The string literal, quotes included, whose value is `doubled` with its
// doubled quotes read back as one ("a""b" is the text a"b).
std::string IncludeLiteral(std::string_view doubled);

// The text of a field's value as the literal carries it, every double quote
// doubled: an as-typed field is doubled here; a field the store keeps
// doubled is written as stored (a stray single quote in it is doubled too,
// so it cannot end the literal). Null gives "".
std::string DoubledValue(const RuleField& field, const Variant& value);

// One rule's block: the branch line, a value line per field (`values` in
// the kind's field order), and an empty line.
std::string RuleBlock(const RuleKind& kind, std::string_view id, std::span<const Variant> values);

// The template with every placeholder replaced by the blocks (exact case),
// and the one line end the file ends with.
std::string FillTemplate(std::string_view template_text, std::string_view blocks);

}  // namespace brisvane::gathering::rules

#endif  // BRISVANE_GATHERING_RULE_INCLUDE_TEXT_H_
