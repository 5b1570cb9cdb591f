#include "frame/class_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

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

void RowFaults(const PageClass& cls, std::vector<std::string>* faults) {
  const std::string name = cls.ClassName();
  for (size_t i = 0; i < cls.blocks.size(); ++i) {
    if (!cls.blocks[i].body) {
      faults->push_back(name + ": InitFunction" + std::to_string(i + 1) + " has no body");
    }
  }
  for (const ProcEntry& proc : cls.procedures) {
    if (!proc.body) faults->push_back(name + ": " + std::string(proc.name) + " has no body");
  }
  for (std::string_view property : cls.used_properties) {
    if (cls.PropertyIndex(property) < 0) {
      faults->push_back(name + ": no property " + std::string(property));
    }
  }
}

}  // namespace

std::vector<std::string> ClassTableFaults(const ClassTable& table) {
  std::vector<std::string> faults;
  std::set<int> numbers;
  for (const PageClass& cls : table) {
    if (!numbers.insert(cls.number).second) faults.push_back(cls.ClassName() + " twice");
    RowFaults(cls, &faults);
  }
  return faults;
}

void SealClassTable(ClassTable& table) {
  std::sort(table.begin(), table.end(),
            [](const PageClass& a, const PageClass& b) { return a.number < b.number; });
  const std::vector<std::string> faults = ClassTableFaults(table);
  if (faults.empty()) return;
  for (const std::string& fault : faults) std::fprintf(stderr, "class table: %s\n", fault.c_str());
  std::abort();
}

}  // namespace brisvane
