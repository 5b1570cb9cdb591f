#include "frame/host_objects.h"

namespace brisvane {

std::string Request::Item(std::string_view name) const {
  if (QueryString().Has(name)) return QueryString().Item(name);
  return Form().Item(name);
}

}  // namespace brisvane
