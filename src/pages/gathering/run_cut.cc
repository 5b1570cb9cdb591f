// Removing listed words from a cut text and cutting a text between two
// markers.
#include <string>
#include <string_view>

#include "gathering/run_procedures.h"
#include "platform/reg_exp.h"
#include "values/text.h"

namespace brisvane::gathering {
namespace {

// What the markers enclose: plain text, no markup, across lines too.
constexpr std::string_view kEnclosedText = "([^<]*)";

std::vector<std::string> SplitAtCommas(std::string_view list) {
  std::vector<std::string> pieces;
  size_t from = 0;
  while (true) {
    const size_t comma = list.find(',', from);
    pieces.emplace_back(list.substr(from, comma == std::string_view::npos ? comma : comma - from));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return pieces;
}

}  // namespace

void DefinedFiltration(Page&, std::span<Variant> args, Variant& result) {
  if (args.size() != 2) RaiseRuntime(kErrWrongArgCount);
  const std::string list = CStr(ValueOf(args[1]));
  // An empty list has no pieces: the text stays as it is, not lower-cased.
  if (list.empty()) {
    Variant none = Variant::Array(0);
    none.Items().clear();
    args[1] = std::move(none);
    result = args[0];
    return;
  }
  const std::vector<std::string> pieces = SplitAtCommas(list);
  Variant array = Variant::Array(pieces.size() - 1);
  for (size_t i = 0; i < pieces.size(); ++i) array[i] = Variant(pieces[i]);
  args[1] = std::move(array);
  for (const std::string& piece : pieces) {
    const std::string lowered = text::LCase(CStr(ValueOf(args[0])));
    args[0] = Variant(piece.empty() ? lowered : text::Replace(lowered, text::LCase(piece), ""));
  }
  result = args[0];
}

void GetText(Page&, std::span<Variant> args, Variant& result) {
  if (args.size() != 3) RaiseRuntime(kErrWrongArgCount);
  const std::string start = CStr(ValueOf(args[1]));
  const std::string end = CStr(ValueOf(args[2]));
  RegExp expression;
  expression.SetGlobal(true);
  expression.SetIgnoreCase(true);
  // The markers go into the pattern as they stand: the rules are written
  // for the pattern syntax, and a marker that breaks the pattern is an
  // error of its rule.
  expression.SetPattern(start + std::string(kEnclosedText) + end);
  const auto matches = expression.Execute(CStr(ValueOf(args[0])));
  if (matches->Count() == 0) return;
  std::string cut = text::LCase(matches->Item(0)->value());
  cut = text::Replace(cut, text::LCase(start), "");
  cut = text::Replace(cut, text::LCase(end), "");
  result = Variant(cut);
}

}  // namespace brisvane::gathering
