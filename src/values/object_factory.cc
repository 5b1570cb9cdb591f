#include "values/object_factory.h"

#include <map>

#include "values/script_error.h"
#include "values/text.h"

namespace brisvane {
namespace {

std::map<std::string, ObjectFactory>& Table() {
  static std::map<std::string, ObjectFactory> table;
  return table;
}

std::string Key(std::string_view prog_id) { return text::LCase(prog_id); }

}  // namespace

void RegisterProgId(std::string_view prog_id, ObjectFactory factory) {
  Table()[Key(prog_id)] = std::move(factory);
}

bool IsProgIdRegistered(std::string_view prog_id) { return Table().count(Key(prog_id)) != 0; }

ObjectRef CreateObjectByProgId(std::string_view prog_id) {
  auto it = Table().find(Key(prog_id));
  if (it == Table().end()) {
    throw ScriptError(kErrCannotCreate, RuntimeErrorText(kErrCannotCreate), std::string(prog_id));
  }
  return it->second();
}

}  // namespace brisvane
