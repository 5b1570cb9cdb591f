// The program identifiers of the platform objects this system implements.
// An identifier not in the table fails to create, as on the original
// platform, so the pages' fallback chains are real code paths.
#ifndef BRISVANE_PLATFORM_PLATFORM_OBJECTS_H_
#define BRISVANE_PLATFORM_PLATFORM_OBJECTS_H_

namespace brisvane {

// Registers every platform object's program identifiers.
void RegisterPlatformObjects();

}  // namespace brisvane

#endif  // BRISVANE_PLATFORM_PLATFORM_OBJECTS_H_
