// Helpers for writing the rows of the class table (class_rows.cc) as data:
// one call per class, with its page, the kind of its first block's
// arguments, its properties and its blocks and procedures in order.
#ifndef BRISVANE_RUNTIME_CLASS_ROWS_H_
#define BRISVANE_RUNTIME_CLASS_ROWS_H_

#include <string_view>
#include <vector>

#include "runtime/class_table.h"
#include "runtime/cleaning.h"

namespace brisvane::rows {

// What InitFunction1 takes, and so which properties come first.
enum class Args {
  kNone,      // no arguments (or no blocks); only the listed properties
  kSettings,  // the 13 settings, which are the first properties
  kListRule,  // the settings and a list rule's values (33)
  kIdRule,    // the settings and an ID rule's values (22)
};

BlockSpec Prologue();
BlockSpec Guard();
BlockSpec Connect(std::string_view setting = "DB");
BlockSpec CopyAndConnect();
BlockSpec Empty();
BlockSpec WriteVariable(std::string_view property);
BlockSpec WriteQueryString(std::string_view parameter);
// A block of the page's own, attached by its subsystem. `param` is what a
// shared block of another subsystem needs (the session value a writing
// block shows, the rows a paged list shows per page).
BlockSpec Own(std::string_view param = {});
BlockSpec OwnWithArguments();

ProcSpec Proc(std::string_view name, std::string_view label = {});
ProcSpec Filtration(Cleaning variant, std::string_view label = {});
// The private helpers of the public MD5.
std::vector<ProcSpec> Md5Private();
std::vector<ProcSpec> Join(std::vector<ProcSpec> a, const std::vector<ProcSpec>& b);

// `page` is the file under \admin\ ("sort_manage.asp", "inc\code.asp"),
// empty for a class without page; `properties` are the names after the
// settings, separated by blanks.
PageClass Row(int number, std::string_view page, Args args, std::string_view properties,
              std::vector<BlockSpec> blocks, std::vector<ProcSpec> procedures = {});

// All rows, in class number order.
void AddPageRows(ClassTable& table);

}  // namespace brisvane::rows

#endif  // BRISVANE_RUNTIME_CLASS_ROWS_H_
