#include "gathering/run_list_items.h"

#include <cstdint>

#include "gathering/run_common.h"
#include "gathering/run_numbers.h"
#include "gathering_properties.h"
#include "run_page_text.h"
#include "values/text.h"

namespace brisvane::gathering {
namespace {

enum class FieldKind { kImage, kUrl, kTitle, kContent };

// One field of a list item: how it is cleaned, the rule values that cut it
// and the page variables that hold what was cut.
struct ItemField {
  FieldKind kind;
  std::string_view start_marker, end_marker, filter;  // rule values
  std::string_view start_pos, end_pos, text;          // page variables
};

constexpr ItemField kFields[] = {
    {FieldKind::kImage, "Image_Start", "Image_End", "", "ImageStart", "ImageEnd", "ImageText"},
    {FieldKind::kUrl, "Url_Start", "Url_End", "Url_Filtration", "UrlStart", "UrlEnd", "UrlText"},
    {FieldKind::kTitle, "Title_Start", "Title_End", "Title_Filtration", "TitleStart", "TitleEnd",
     "TitleText"},
    {FieldKind::kContent, "Content_Start", "Content_End", "Content_Filtration", "ContentStart",
     "ContentEnd", "ContentText"},
};

std::string CallFiltration(Page& page, std::string text) {
  Variant arg(std::move(text));
  return CStr(page.Call("filtration", arg));
}

std::string CallDefinedFiltration(Page& page, std::string text, std::string list) {
  std::vector<Variant> args = {Variant(std::move(text)), Variant(std::move(list))};
  return CStr(page.Call("DefinedFiltration", args));
}

// The cleaning a field's cut text gets after its start marker was removed.
std::string CleanField(Page& page, const ItemField& f, std::string cut, const Variant& sn) {
  if (f.kind == FieldKind::kImage) return cut;
  const std::string filter = Numbered(PropText(page, f.filter), sn);
  if (!filter.empty()) cut = CallDefinedFiltration(page, std::move(cut), filter);
  cut = CallFiltration(page, std::move(cut));
  if (f.kind == FieldKind::kUrl) {
    const std::string prefix = PropText(page, kVUrl);
    if (!prefix.empty()) cut = prefix + cut;
  }
  return cut;
}

// Cuts one field from `*location` on. When its start marker is found, its
// text and positions are set and `*location` moves to the field's place
// (the description's end marker, the others' start marker).
void CutField(Page& page, const PageText& html, const ItemField& f, const Variant& sn,
              size_t* location) {
  const std::string start_marker = Numbered(PropText(page, f.start_marker), sn);
  const size_t start = html.Find(start_marker, *location);
  if (start == 0) return;
  const size_t end = html.Find(Numbered(PropText(page, f.end_marker), sn), start);
  page.Prop(f.start_pos) = Variant(static_cast<double>(start));
  page.Prop(f.end_pos) = Variant(static_cast<double>(end));
  std::string cut = html.Cut(start, static_cast<int64_t>(end) - static_cast<int64_t>(start));
  if (f.kind == FieldKind::kTitle || f.kind == FieldKind::kContent) {
    cut = text::Replace(text::LCase(cut), text::LCase(start_marker), "");
  } else {
    cut = text::Replace(cut, start_marker, "");
  }
  cut = CleanField(page, f, std::move(cut), sn);
  if (f.kind == FieldKind::kContent && cut.empty()) cut = PropText(page, kTitleText);
  page.Prop(f.text) = Variant(std::move(cut));
  *location = f.kind == FieldKind::kContent ? end : start;
}

}  // namespace

std::string PropText(Page& page, std::string_view name) { return CStr(ValueOf(page.Prop(name))); }

std::string Numbered(std::string_view rule_text, const Variant& sn) {
  return text::Replace(rule_text, "<[SN]>", CStr(sn));
}

void CutListItems(Page& page, const std::function<void()>& emit) {
  const PageText html(PropText(page, kHtml));
  const std::string loop_marker = PropText(page, kCycBorder);
  const bool has_content = !PropText(page, kContentStart).empty();
  page.Prop(kSn) = page.Prop(kCycBorderSn);
  size_t location = 1;
  page.Prop(kCurrentLocation) = Variant(1.0);
  while (html.Find(loop_marker, location) != 0) {
    EndIfTimedOut(page);  // between two items: each is written or stored whole
    const size_t pass_start = location;
    for (const ItemField& f : kFields) {
      if (f.kind == FieldKind::kContent && !has_content) {
        page.Prop(kContentText) = page.Prop(kTitleText);
        continue;
      }
      CutField(page, html, f, page.Prop(kSn), &location);
    }
    page.Prop(kCurrentLocation) = Variant(static_cast<double>(location));
    if (location <= pass_start) break;
    emit();
    page.Prop(kSn) = Variant(CDbl(ValueOf(page.Prop(kSn))) + 1);
  }
}

std::string ResultPageAddress(Page& page, int64_t p) {
  const Variant step = ValueOf(page.Prop(kNextPage));
  int64_t whole_step = 0;
  std::string number;
  if (ParseWhole(CStr(step), &whole_step) == WholeKind::kWhole) {
    number = WholeText(WideWhole{p} * whole_step);
  } else {
    // A step that is not whole is reckoned as the page did, in a double;
    // text that is no number fails here (Type mismatch).
    number = NumberText(static_cast<double>(p) * CDbl(step));
  }
  std::string address =
      text::Replace(PropText(page, kGatherUrl), "[keyword]", PropText(page, kWord));
  return text::Replace(address, "[page]", number);
}

}  // namespace brisvane::gathering
