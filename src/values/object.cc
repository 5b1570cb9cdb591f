#include "values/object.h"

#include "values/script_error.h"

namespace brisvane {

Variant Object::Invoke(std::string_view, std::span<Variant>) { RaiseRuntime(kErrNoMember); }

Variant Object::GetProperty(std::string_view name) { return Invoke(name, {}); }

void Object::LetProperty(std::string_view, const Variant&) { RaiseRuntime(kErrNoMember); }

void Object::SetProperty(std::string_view, const ObjectRef&) { RaiseRuntime(kErrNoMember); }

Variant Object::DefaultValue() { RaiseRuntime(kErrNoMember); }

bool NamesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace brisvane
