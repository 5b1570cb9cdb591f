// The program identifiers of the platform objects this system implements.
// An identifier not in the table fails to create, as on the original
// platform, so the pages' fallback chains are real code paths.
#ifndef BRISVANE_PLATFORM_PLATFORM_OBJECTS_H_
#define BRISVANE_PLATFORM_PLATFORM_OBJECTS_H_

#include <string_view>

#include "platform/http_fetch.h"
#include "platform/reg_exp.h"
#include "values/object.h"

namespace brisvane {

// The bounds of the platform objects a host creates for its pages: the
// host fills them from its options, tests on the hosts they make.
struct PlatformSettings {
  http::FetchLimits fetch_limits;  // every XMLHTTP request object
  RegExpLimits reg_exp_limits;     // every regular expression
};

// Registers every platform object's program identifiers.
void RegisterPlatformObjects();

// A new object by program identifier, as CreateObjectByProgId makes it,
// with the settings handed to the objects that take them.
ObjectRef CreateObjectWithSettings(std::string_view prog_id, const PlatformSettings& settings);

}  // namespace brisvane

#endif  // BRISVANE_PLATFORM_PLATFORM_OBJECTS_H_
