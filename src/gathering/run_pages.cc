#include "gathering/run_pages.h"

#include "gathering/run_procedures.h"
#include "gathering/run_store.h"

namespace brisvane::gathering {
namespace {

struct ProcedureRow {
  std::string_view name;
  ProcFn fn;
  // The pages that carry it: list test, list run, ID test, ID run.
  bool on_37, on_54, on_43, on_53;
};

constexpr ProcedureRow kProcedures[] = {
    {"GetHTTPPage", GetHTTPPage, true, true, true, true},
    {"BytesToBstr", BytesToBstr, true, true, true, true},
    {"GBToUTF8", GBToUTF8, true, true, false, false},
    {"DefinedFiltration", DefinedFiltration, true, true, false, false},
    {"GetText", GetText, false, false, true, true},
    {"Add", Add, false, true, false, true},
    {"Edit", Edit, false, true, false, true},
};

}  // namespace

void AttachFetchProcedures(ClassTable& table) {
  for (const ProcedureRow& row : kProcedures) {
    if (row.on_37) AttachProcedure(table, 37, row.name, row.fn);
    if (row.on_54) AttachProcedure(table, 54, row.name, row.fn);
    if (row.on_43) AttachProcedure(table, 43, row.name, row.fn);
    if (row.on_53) AttachProcedure(table, 53, row.name, row.fn);
  }
}

void AttachGatheringRunPages(ClassTable& table) {
  AttachFetchProcedures(table);
  AttachBlock(table, 66, 3, ListRunStartBlock);  // gather_list_db.asp
  AttachBlock(table, 52, 3, IdRunStartBlock);    // gather_id_db.asp
  AttachBlock(table, 37, 1, ListTestBlock);      // gather_list_web_verify.asp
  AttachBlock(table, 54, 1, ListRunBlock);       // gather_list_db_ok.asp
  AttachBlock(table, 43, 1, IdTestBlock);        // gather_id_web_verify.asp
  AttachBlock(table, 53, 1, IdRunBlock);         // gather_id_db_ok.asp
}

}  // namespace brisvane::gathering
