// Program identifiers: the table through which Server.CreateObject makes
// page objects and platform objects. Filled once at start-up from explicit
// tables (see component/component.h), read by any thread afterwards.
#ifndef BRISVANE_VALUES_OBJECT_FACTORY_H_
#define BRISVANE_VALUES_OBJECT_FACTORY_H_

#include <functional>
#include <string>
#include <string_view>

#include "values/object.h"

namespace brisvane {

using ObjectFactory = std::function<ObjectRef()>;

// Registers a program identifier (matched without regard to letter case);
// a later registration of the same identifier replaces the earlier one.
// Not thread-safe: call before serving requests.
void RegisterProgId(std::string_view prog_id, ObjectFactory factory);

// True when the identifier is registered.
bool IsProgIdRegistered(std::string_view prog_id);

// A new object; raises "ActiveX component can't create object" for an
// identifier that is not registered.
ObjectRef CreateObjectByProgId(std::string_view prog_id);

}  // namespace brisvane

#endif  // BRISVANE_VALUES_OBJECT_FACTORY_H_
