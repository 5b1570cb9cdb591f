// The table of page classes: every class of the component as data, with its
// page, ordered properties, blocks and named procedures. The frame rows are
// built here; each subsystem attaches its own blocks and procedures to them
// (see component/component.cc). A block or procedure nobody attached stays
// absent: calling it fails like a missing member.
#ifndef BRISVANE_RUNTIME_CLASS_TABLE_H_
#define BRISVANE_RUNTIME_CLASS_TABLE_H_

#include <string_view>
#include <vector>

#include "runtime/page.h"

namespace brisvane {

using ClassTable = std::vector<PageClass>;

// The rows of all page classes with their frame blocks (prologue,
// connection, empty, write-variable, write-query-string) and cleaning
// procedures filled in.
ClassTable BuildFrameClassTable();

// The row of class `number`; nullptr when there is none.
PageClass* FindClass(ClassTable& table, int number);
const PageClass* FindClass(const ClassTable& table, int number);

// Attach a page's own code to its row. Both abort the program when the row,
// block or procedure is not in the table: a wrong number is a programming
// error that must not pass silently.
void AttachBlock(ClassTable& table, int class_number, int block_number, BlockFn fn);
void AttachProcedure(ClassTable& table, int class_number, std::string_view name, ProcFn fn);

}  // namespace brisvane

#endif  // BRISVANE_RUNTIME_CLASS_TABLE_H_
