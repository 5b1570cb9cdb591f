#include "platform/platform_objects.h"

#include "platform/ado.h"
#include "platform/byte_stream.h"
#include "platform/file_system.h"
#include "platform/reg_exp.h"
#include "platform/xml_http.h"
#include "values/object_factory.h"

namespace brisvane {

void RegisterPlatformObjects() {
  // One line per program identifier, e.g.
  // RegisterProgId("ADODB.Connection", [] { return ObjectRef(...); });
  ado::RegisterAdoObjects();
  RegisterProgId("ADODB.Stream", [] { return ObjectRef(std::make_shared<ByteStream>()); });
  RegisterProgId("Scripting.FileSystemObject",
                 [] { return ObjectRef(std::make_shared<fso::FileSystemObject>()); });
  RegisterXmlHttpObjects();
  RegisterRegExpObjects();
}

ObjectRef CreateObjectWithSettings(std::string_view prog_id, const PlatformSettings& settings) {
  ObjectRef object = CreateObjectByProgId(prog_id);
  if (auto* request = dynamic_cast<XmlHttpRequest*>(object.get())) {
    request->SetFetchLimits(settings.fetch_limits);
  } else if (auto* reg_exp = dynamic_cast<RegExp*>(object.get())) {
    reg_exp->SetLimits(settings.reg_exp_limits);
  }
  return object;
}

}  // namespace brisvane
