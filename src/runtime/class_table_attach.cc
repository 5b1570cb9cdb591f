#include <cstdio>
#include <cstdlib>

#include "runtime/class_table.h"

namespace brisvane {

PageClass* FindClass(ClassTable& table, int number) {
  for (PageClass& cls : table) {
    if (cls.number == number) return &cls;
  }
  return nullptr;
}

const PageClass* FindClass(const ClassTable& table, int number) {
  for (const PageClass& cls : table) {
    if (cls.number == number) return &cls;
  }
  return nullptr;
}

namespace {
[[noreturn]] void Fatal(const char* what, int class_number) {
  std::fprintf(stderr, "class table: %s for Class%d\n", what, class_number);
  std::abort();
}
}  // namespace

void AttachBlock(ClassTable& table, int class_number, int block_number, BlockFn fn) {
  PageClass* cls = FindClass(table, class_number);
  if (!cls) Fatal("no such class", class_number);
  if (block_number < 1 || static_cast<size_t>(block_number) > cls->blocks.size()) {
    Fatal("no such block", class_number);
  }
  cls->blocks[static_cast<size_t>(block_number) - 1].fn = fn;
}

void AttachProcedure(ClassTable& table, int class_number, std::string_view name, ProcFn fn) {
  PageClass* cls = FindClass(table, class_number);
  if (!cls) Fatal("no such class", class_number);
  for (ProcSpec& proc : cls->procedures) {
    if (proc.name == name) {
      proc.fn = fn;
      return;
    }
  }
  Fatal("no such procedure", class_number);
}

}  // namespace brisvane
