// Helpers for declaring a page class as data, beside the page's own code:
// one row per class, with its page, the kind of its first block's
// arguments, its properties and its blocks and procedures in order. The
// component's class table is assembled from these rows.
#ifndef BRISVANE_FRAME_CLASS_ROWS_H_
#define BRISVANE_FRAME_CLASS_ROWS_H_

#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "frame/class_table.h"
#include "frame/cleaning.h"

namespace brisvane::rows {

// What InitFunction1 takes, and so which properties come first.
enum class Args {
  kNone,      // no arguments (or no blocks); only the listed properties
  kSettings,  // the 13 settings, which are the first properties
};

// The shared blocks.
BlockSlot Prologue();
BlockSlot Guard();
BlockSlot Connect(std::string_view setting = "DB");
BlockSlot CopyAndConnect();
BlockSlot Empty();
BlockSlot WriteVariable(std::string_view property);
BlockSlot WriteQueryString(std::string_view parameter);

namespace internal {

// Calls `body` with the page, then the arguments and the result where it
// takes them, then the bound values.
template <class F, class... Bound>
auto Bind(F body, Bound... bound) {
  return [body, bound...](Page& page, std::span<Variant> args, Variant& result) {
    if constexpr (std::is_invocable_v<const F&, Page&, std::span<Variant>, Variant&,
                                      const Bound&...>) {
      std::invoke(body, page, args, result, bound...);
    } else if constexpr (std::is_invocable_v<const F&, Page&, std::span<Variant>,
                                             const Bound&...>) {
      std::invoke(body, page, args, bound...);
    } else {
      std::invoke(body, page, bound...);
    }
  };
}

template <class F, class... Bound>
BlockSlot OwnSlot(bool takes_arguments, F body, Bound... bound) {
  auto call = Bind(std::move(body), std::move(bound)...);
  return {[call](Page& page, const BlockSlot&, std::span<Variant> args) {
            Variant unused;
            call(page, args, unused);
          },
          {},
          takes_arguments};
}

}  // namespace internal

// A block of the page's own: `body(page, bound...)`, or
// `body(page, args, bound...)`. Pass large bound values by std::cref.
template <class F, class... Bound>
BlockSlot Own(F body, Bound... bound) {
  return internal::OwnSlot(false, std::move(body), std::move(bound)...);
}
// The same for a first block that copies its arguments itself.
template <class F, class... Bound>
BlockSlot OwnWithArguments(F body, Bound... bound) {
  return internal::OwnSlot(true, std::move(body), std::move(bound)...);
}

// A procedure: `body(page, args, result, bound...)`, `body(page, args,
// bound...)` or `body(page, bound...)`.
template <class F, class... Bound>
ProcEntry Proc(std::string_view name, F body, Bound... bound) {
  return {name, internal::Bind(std::move(body), std::move(bound)...), {}, false};
}
// `entry` under another name in its error label.
ProcEntry Labelled(std::string_view label, ProcEntry entry);
ProcEntry Filtration(Cleaning variant, std::string_view label = {});
std::vector<ProcEntry> Join(std::vector<ProcEntry> a, const std::vector<ProcEntry>& b);

// `page` is the file under \admin\ ("sort_manage.asp", "inc\code.asp"),
// empty for a class without page; `properties` are the names after the
// settings, separated by blanks.
PageClass Row(int number, std::string_view page, Args args, std::string_view properties,
              std::vector<BlockSlot> blocks, std::vector<ProcEntry> procedures = {});
// `row` with the property names its code uses.
PageClass Using(std::vector<std::string_view> used_properties, PageClass row);

}  // namespace brisvane::rows

#endif  // BRISVANE_FRAME_CLASS_ROWS_H_
