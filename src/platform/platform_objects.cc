#include "platform/platform_objects.h"

#include "platform/ado.h"
#include "platform/byte_stream.h"
#include "platform/file_system.h"
#include "runtime/object_factory.h"

namespace brisvane {

void RegisterPlatformObjects() {
  // One line per program identifier, e.g.
  // RegisterProgId("ADODB.Connection", [] { return ObjectRef(...); });
  ado::RegisterAdoObjects();
  RegisterProgId("ADODB.Stream", [] { return ObjectRef(std::make_shared<ByteStream>()); });
  RegisterProgId("Scripting.FileSystemObject",
                 [] { return ObjectRef(std::make_shared<fso::FileSystemObject>()); });
}

}  // namespace brisvane
