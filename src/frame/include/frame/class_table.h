// The table of page classes: every class of the component as data, with its
// page, ordered properties, blocks and named procedures. Each page declares
// its own row beside its code (see class_rows.h); the component assembles
// the table from those rows (see pages/component/component.cc).
#ifndef BRISVANE_FRAME_CLASS_TABLE_H_
#define BRISVANE_FRAME_CLASS_TABLE_H_

#include <string>
#include <vector>

#include "frame/page.h"

namespace brisvane {

using ClassTable = std::vector<PageClass>;

// The row of class `number`; nullptr when there is none.
PageClass* FindClass(ClassTable& table, int number);
const PageClass* FindClass(const ClassTable& table, int number);

// What is wrong with the table, one line per fault: a class number used
// twice, a block or procedure without a body, a property that the page's
// code uses but its row lacks. Empty when the table is sound.
std::vector<std::string> ClassTableFaults(const ClassTable& table);

// Sorts the table by class number and aborts the program when it has a
// fault: a wrong row is a programming error that must not pass silently.
void SealClassTable(ClassTable& table);

}  // namespace brisvane

#endif  // BRISVANE_FRAME_CLASS_TABLE_H_
