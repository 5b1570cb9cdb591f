#include "tests/support/error_of.h"

#include "values/script_error.h"

namespace brisvane::testing {

int32_t ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const ScriptError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace brisvane::testing
