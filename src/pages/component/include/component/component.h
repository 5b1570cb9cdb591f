// The component as a whole: the table of its page classes assembled from
// the rows each subsystem's pages declare, and the program identifiers of
// the page classes and platform objects.
#ifndef BRISVANE_COMPONENT_COMPONENT_H_
#define BRISVANE_COMPONENT_COMPONENT_H_

#include "frame/class_table.h"

namespace brisvane {

// The complete class table, built once.
const ClassTable& ComponentClasses();

// Registers "Brisvane.ClassN" for every page class and the identifiers of
// the platform objects. Safe to call more than once; call before serving.
void InstallComponent();

}  // namespace brisvane

#endif  // BRISVANE_COMPONENT_COMPONENT_H_
