#include "frame/class_rows.h"

#include <algorithm>

#include "frame/frame_blocks.h"
#include "frame/site_settings.h"

namespace brisvane::rows {

BlockSlot Prologue() { return {&PagePrologue, {}, true}; }
BlockSlot Guard() { return {&GuardBlock, {}, false}; }
BlockSlot Connect(std::string_view setting) { return {&ConnectBlock, setting, false}; }
BlockSlot CopyAndConnect() { return {&CopyAndConnectBlock, "DB", true}; }
BlockSlot Empty() { return {&EmptyBlock, {}, false}; }
BlockSlot WriteVariable(std::string_view property) {
  return {&WriteVariableBlock, property, false};
}
BlockSlot WriteQueryString(std::string_view parameter) {
  return {&WriteQueryStringBlock, parameter, false};
}

ProcEntry Labelled(std::string_view label, ProcEntry entry) {
  entry.label = label;
  return entry;
}

ProcEntry Filtration(Cleaning variant, std::string_view label) {
  return {"filtration", FiltrationProcedure(variant), label, false};
}

std::vector<ProcEntry> Join(std::vector<ProcEntry> a, const std::vector<ProcEntry>& b) {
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
              std::vector<BlockSlot> blocks, std::vector<ProcEntry> procedures) {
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

PageClass Using(std::vector<std::string_view> used_properties, PageClass row) {
  row.used_properties.insert(row.used_properties.end(), used_properties.begin(),
                             used_properties.end());
  return row;
}

}  // namespace brisvane::rows
