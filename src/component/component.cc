#include "component/component.h"

#include <mutex>

#include "access/access_pages.h"
#include "catalogue/categories/category_pages.h"
#include "catalogue/records/record_pages.h"
#include "gathering/rule_pages.h"
#include "gathering/run_pages.h"
#include "platform/platform_objects.h"
#include "runtime/object_factory.h"

namespace brisvane {

const ClassTable& ComponentClasses() {
  static const ClassTable table = [] {
    ClassTable t = BuildFrameClassTable();
    // Each subsystem attaches its pages' own blocks and procedures here.
    access::AttachAccessPages(t);
    categories::AttachCategoryPages(t);
    gathering::rules::AttachGatheringRulePages(t);
    gathering::AttachGatheringRunPages(t);
    catalogue::AttachCatalogueRecordPages(t);
    return t;
  }();
  return table;
}

void InstallComponent() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterPlatformObjects();
    for (const PageClass& cls : ComponentClasses()) {
      const PageClass* row = &cls;
      RegisterProgId(cls.ProgId(), [row] { return ObjectRef(Page::Create(*row)); });
    }
  });
}

}  // namespace brisvane
