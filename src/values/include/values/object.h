// Object: the base of everything a Variant can refer to: page objects, host
// objects and platform objects. The component calls its own objects through
// typed C++ interfaces; late binding by member name (case-insensitive) is
// what the host page and generic callers use.
#ifndef BRISVANE_VALUES_OBJECT_H_
#define BRISVANE_VALUES_OBJECT_H_

#include <memory>
#include <span>
#include <string_view>

#include "values/variant.h"

namespace brisvane {

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;

  // The type's name for messages ("Connection", "Class5", ...).
  virtual std::string_view TypeName() const = 0;

  // Calls a method, or reads a property with arguments, by name. Arguments
  // are passed by reference: a callee may change them. The default raises
  // "Object doesn't support this property or method".
  virtual Variant Invoke(std::string_view name, std::span<Variant> args);
  // Reads a property by name; the default calls Invoke without arguments.
  virtual Variant GetProperty(std::string_view name);
  // Assigns a value (let) or an object reference (set) to a property.
  virtual void LetProperty(std::string_view name, const Variant& value);
  virtual void SetProperty(std::string_view name, const ObjectRef& value);

  // The default value, which conversions use when the object stands where a
  // value is expected (a database field gives its content).
  virtual bool HasDefaultValue() const { return false; }
  virtual Variant DefaultValue();
};

// The object a Variant refers to, as the interface T; raises Object required
// for a non-object or Nothing and Type mismatch for another kind of object.
template <class T>
std::shared_ptr<T> ObjectAs(const Variant& v);

// ASCII case-insensitive equality of member and collection names.
bool NamesEqual(std::string_view a, std::string_view b);

}  // namespace brisvane

#include "values/script_error.h"

namespace brisvane {

template <class T>
std::shared_ptr<T> ObjectAs(const Variant& v) {
  const ObjectRef& obj = v.AsObject();
  if (!obj) RaiseRuntime(kErrObjectRequired);
  auto typed = std::dynamic_pointer_cast<T>(obj);
  if (!typed) RaiseRuntime(kErrTypeMismatch);
  return typed;
}

}  // namespace brisvane

#endif  // BRISVANE_VALUES_OBJECT_H_
