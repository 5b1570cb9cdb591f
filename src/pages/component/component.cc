#include "component/component.h"

#include <mutex>

#include "access/access_pages.h"
#include "catalogue/categories/category_pages.h"
#include "catalogue/records/record_pages.h"
#include "frame/class_rows.h"
#include "frame/frame_blocks.h"
#include "gathering/rule_pages.h"
#include "gathering/run_pages.h"
#include "platform/platform_objects.h"
#include "values/object_factory.h"

namespace brisvane {

const ClassTable& ComponentClasses() {
  static const ClassTable table = [] {
    // Each subsystem adds the rows its pages declare.
    ClassTable t;
    AddConnectionPages(t);
    access::AddAccessPages(t);
    catalogue::categories::AddCategoryPages(t);
    gathering::rules::AddGatheringRulePages(t);
    gathering::AddGatheringRunPages(t);
    catalogue::AddCatalogueRecordPages(t);
    // Class65 has no page and no members: creating it only binds.
    t.push_back(rows::Row(65, "", rows::Args::kNone, "", {}));
    SealClassTable(t);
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
