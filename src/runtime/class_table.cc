#include "runtime/class_table.h"

namespace brisvane {

// Placeholder rows until the full table lands.
ClassTable BuildFrameClassTable() {
  ClassTable table;
  PageClass c65;
  c65.number = 65;
  table.push_back(c65);
  return table;
}

}  // namespace brisvane
