#include "gathering/run_pages.h"

#include "frame/class_rows.h"
#include "gathering/run_procedures.h"
#include "gathering/run_store.h"

namespace brisvane::gathering {

void AddGatheringRunPages(ClassTable& table) {
  AddRunStartPages(table);
  AddListRunPages(table);
  AddIdRunPages(table);
}

std::string RulePageProperties(std::span<const std::string_view> rule_values,
                               std::string_view own) {
  std::string properties;
  for (std::string_view name : rule_values) {
    properties.append(name);
    properties += ' ';
  }
  properties.append(own);
  return properties;
}

std::vector<ProcEntry> ListFetchProcedures() {
  using rows::Proc;
  return {Proc("DefinedFiltration", DefinedFiltration), Proc("GetHTTPPage", GetHTTPPage),
          Proc("BytesToBstr", BytesToBstr), Proc("GBToUTF8", GBToUTF8)};
}

std::vector<ProcEntry> IdFetchProcedures() {
  using rows::Proc;
  return {Proc("GetHTTPPage", GetHTTPPage), Proc("BytesToBstr", BytesToBstr),
          Proc("GetText", GetText)};
}

std::vector<ProcEntry> StoreProcedures() {
  return {rows::Proc("Add", Add), rows::Proc("Edit", Edit)};
}

}  // namespace brisvane::gathering
