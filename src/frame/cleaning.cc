#include "frame/cleaning.h"

#include "frame/global.h"
#include "values/script_error.h"
#include "values/text.h"

namespace brisvane {
namespace {

// Characters by code: 9 tab, 10 LF, 11 VT, 12 FF, 13 CR, 28 file separator.
constexpr Replacement kCategoryList[] = {
    {"\t"}, {"\n"}, {"\v"}, {"\f"}, {"\r"}, {"\x1C"}, {"\""}, {"#"}, {"%"}, {"'"},
    {"("},  {")"},  {"*"},  {"+"},  {";"},  {"<"},    {">"},  {"["}, {"]"},
};

constexpr Replacement kAccountList[] = {
    {"\t"}, {"\n"}, {"\v"}, {"\f"}, {"\r"}, {"\x1C"}, {" "}, {"\""}, {"#"}, {"%"},
    {"'"},  {"("},  {")"},  {"*"},  {"+"},  {";"},    {"<"}, {">"},  {"["}, {"]"},
};

constexpr Replacement kSearchList[] = {
    {"  ", " "}, {"\""}, {"#"}, {"%"}, {"'"}, {"("}, {")"},
    {"*"},       {"+"},  {";"}, {"<"}, {">"}, {"["}, {"]"},
};

constexpr Replacement kRecordList[] = {
    {"\t"}, {"\n"}, {"\v"}, {"\f"}, {"\r"}, {"\x1C"}, {" "}, {"\""}, {"'"},
    {"("},  {")"},  {"*"},  {"+"},  {";"},  {"<"},    {">"}, {"["},  {"]"},
};

constexpr Replacement kQuoteDoublingList[] = {{"\"", "\"\""}};
constexpr Replacement kQuoteUndoublingList[] = {{"\"\"", "\""}};

constexpr Replacement kMarkupList[] = {
    {"\t"},     {"\n"},   {"\v"},  {"\f"},   {"\r"}, {"\x1C"}, {"\""},
    {"&nbsp;"}, {"<br>"}, {"<b>"}, {"</b>"}, {"<"},  {">"},
};

const CleaningVariant kVariants[] = {
    {"CategoryFiltration", kCategoryList, true, false},
    {"AccountFiltration", kAccountList, true, false},
    {"SearchFiltration", kSearchList, true, false},
    {"RecordFiltration", kRecordList, true, false},
    {"QuoteDoubling", kQuoteDoublingList, false, false},
    {"QuoteUndoubling", kQuoteUndoublingList, false, true},
    {"MarkupFiltration", kMarkupList, true, false},
};

template <Cleaning kWhich>
void FiltrationOf(Page&, std::span<Variant> args, Variant& result) {
  RunFiltration(kWhich, args, result);
}

}  // namespace

const CleaningVariant& CleaningVariantOf(Cleaning which) {
  return kVariants[static_cast<size_t>(which)];
}

std::string Clean(Cleaning which, std::string_view input) {
  Variant arg{std::string(input)};
  Variant result;
  RunFiltration(which, std::span(&arg, 1), result);
  return CStr(result);
}

void RunFiltration(Cleaning which, std::span<Variant> args, Variant& result) {
  if (args.size() != 1) RaiseRuntime(kErrWrongArgCount);
  const CleaningVariant& variant = CleaningVariantOf(which);
  Variant& arg = args[0];
  if (variant.skip_blank) {
    const Variant value = ValueOf(arg);
    if (IsBlank(value)) {
      result = value;
      return;
    }
  }
  // Each step stores its text back into the argument, so a failure part way
  // leaves the caller's variable as far as the cleaning got.
  for (const Replacement& r : variant.replacements) {
    arg = Variant(text::Replace(CStr(arg), r.find, r.with));
  }
  if (variant.trim) arg = Variant(text::Trim(CStr(arg)));
  result = arg;
}

ProcFn FiltrationProcedure(Cleaning which) {
  switch (which) {
    case Cleaning::kCategory:
      return &FiltrationOf<Cleaning::kCategory>;
    case Cleaning::kAccount:
      return &FiltrationOf<Cleaning::kAccount>;
    case Cleaning::kSearch:
      return &FiltrationOf<Cleaning::kSearch>;
    case Cleaning::kRecord:
      return &FiltrationOf<Cleaning::kRecord>;
    case Cleaning::kQuoteDoubling:
      return &FiltrationOf<Cleaning::kQuoteDoubling>;
    case Cleaning::kQuoteUndoubling:
      return &FiltrationOf<Cleaning::kQuoteUndoubling>;
    case Cleaning::kMarkup:
      return &FiltrationOf<Cleaning::kMarkup>;
  }
  return nullptr;
}

Variant CleanedFormValue(Page& page, std::string_view name) {
  Variant value(global::HostRequest().Form().Item(name));
  return page.Call("filtration", value);
}

}  // namespace brisvane
