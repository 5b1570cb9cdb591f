#include "platform/platform_objects.h"

#include "platform/ado.h"
#include "runtime/object_factory.h"

namespace brisvane {

void RegisterPlatformObjects() {
  // One line per program identifier, e.g.
  // RegisterProgId("ADODB.Connection", [] { return ObjectRef(...); });
  ado::RegisterAdoObjects();
}

}  // namespace brisvane
