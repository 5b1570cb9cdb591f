// Members of a platform object as a table, one row per name: a method, or a
// property with a reader and, when it may be assigned, a writer. Names match
// without regard to letter case. An object's Invoke, GetProperty and
// LetProperty hand the name to one of the look-ups below, so that a member
// is added by adding a row.
#ifndef BRISVANE_VALUES_MEMBER_TABLE_H_
#define BRISVANE_VALUES_MEMBER_TABLE_H_

#include <span>
#include <string_view>

#include "values/object.h"
#include "values/script_error.h"
#include "values/variant.h"

namespace brisvane {

template <class T>
struct Member {
  std::string_view name;
  // A method: called with the arguments as passed (by reference).
  Variant (*call)(T& self, std::span<Variant> args) = nullptr;
  // A property: read without arguments, assigned a value.
  Variant (*get)(T& self) = nullptr;
  void (*let)(T& self, const Variant& value) = nullptr;
};

template <class T>
using MemberTable = std::span<const Member<T>>;

// The row of `name`; nullptr when the table has none.
template <class T>
const Member<T>* FindMember(MemberTable<T> table, std::string_view name) {
  for (const Member<T>& member : table) {
    if (NamesEqual(member.name, name)) return &member;
  }
  return nullptr;
}

// A method with its arguments, or a property read without arguments;
// raises "Object doesn't support this property or method" otherwise.
template <class T>
Variant InvokeMember(MemberTable<T> table, T& self, std::string_view name,
                     std::span<Variant> args) {
  const Member<T>* member = FindMember(table, name);
  if (member && member->call) return member->call(self, args);
  if (member && member->get && args.empty()) return member->get(self);
  RaiseRuntime(kErrNoMember);
}

// A property's value; methods are not properties.
template <class T>
Variant GetMember(MemberTable<T> table, T& self, std::string_view name) {
  const Member<T>* member = FindMember(table, name);
  if (!member || !member->get) RaiseRuntime(kErrNoMember);
  return member->get(self);
}

// Assigns a property that has a writer.
template <class T>
void LetMember(MemberTable<T> table, T& self, std::string_view name, const Variant& value) {
  const Member<T>* member = FindMember(table, name);
  if (!member || !member->let) RaiseRuntime(kErrNoMember);
  member->let(self, value);
}

// The argument at `i`; raises "Wrong number of arguments" when absent.
inline const Variant& RequiredArg(std::span<Variant> args, size_t i) {
  if (i >= args.size()) RaiseRuntime(kErrWrongArgCount);
  return args[i];
}

}  // namespace brisvane

#endif  // BRISVANE_VALUES_MEMBER_TABLE_H_
