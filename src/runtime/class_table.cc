#include "runtime/class_table.h"

#include <algorithm>

#include "runtime/class_rows.h"
#include "runtime/frame_blocks.h"
#include "runtime/site_settings.h"

namespace brisvane {
namespace rows {

BlockSpec Prologue() { return {&PagePrologue, {}, true}; }
BlockSpec Guard() { return {&GuardBlock, {}, false}; }
BlockSpec Connect(std::string_view setting) { return {&ConnectBlock, setting, false}; }
BlockSpec CopyAndConnect() { return {&CopyAndConnectBlock, "DB", true}; }
BlockSpec Empty() { return {&EmptyBlock, {}, false}; }
BlockSpec WriteVariable(std::string_view property) {
  return {&WriteVariableBlock, property, false};
}
BlockSpec WriteQueryString(std::string_view parameter) {
  return {&WriteQueryStringBlock, parameter, false};
}
BlockSpec Own(std::string_view param) { return {nullptr, param, false}; }
BlockSpec OwnWithArguments() { return {nullptr, {}, true}; }

ProcSpec Proc(std::string_view name, std::string_view label) {
  return {name, nullptr, label, false};
}

ProcSpec Filtration(Cleaning variant, std::string_view label) {
  return {"filtration", FiltrationProcedure(variant), label, false};
}

std::vector<ProcSpec> Md5Private() {
  std::vector<ProcSpec> procs;
  for (std::string_view name :
       {"md5_FF", "md5_GG", "md5_HH", "md5_II", "LShift", "RShift", "RotateLeft", "AddUnsigned",
        "md5_F", "md5_G", "md5_H", "md5_I", "ConvertToWordArray", "WordToHex"}) {
    procs.push_back({name, nullptr, {}, true});
  }
  return procs;
}

std::vector<ProcSpec> Join(std::vector<ProcSpec> a, const std::vector<ProcSpec>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

namespace {
void AppendWords(std::vector<std::string>* out, std::string_view words) {
  size_t pos = 0;
  while (pos < words.size()) {
    const size_t end = std::min(words.find(' ', pos), words.size());
    if (end > pos) out->emplace_back(words.substr(pos, end - pos));
    pos = end + 1;
  }
}
}  // namespace

PageClass Row(int number, std::string_view page, Args args, std::string_view properties,
              std::vector<BlockSpec> blocks, std::vector<ProcSpec> procedures) {
  PageClass cls;
  cls.number = number;
  if (!page.empty()) cls.page = std::string("\\admin\\") + std::string(page);
  if (args != Args::kNone) {
    cls.properties.assign(kSiteSettingNames.begin(), kSiteSettingNames.end());
  }
  AppendWords(&cls.properties, properties);
  cls.blocks = std::move(blocks);
  cls.procedures = std::move(procedures);
  cls.md5_tables = cls.PropertyIndex("m_lOnBits") >= 0;
  return cls;
}

}  // namespace rows

ClassTable BuildFrameClassTable() {
  ClassTable table;
  rows::AddPageRows(table);
  return table;
}

}  // namespace brisvane
