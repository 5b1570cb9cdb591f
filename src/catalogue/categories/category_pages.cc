#include "catalogue/categories/category_pages.h"

namespace brisvane::categories {

void AttachCategoryPages(ClassTable& table) {
  AttachCategoryLists(table);
  AttachBatchAddForm(table);
  AttachBatchAdd(table);
  AttachCategoryActions(table);
  AttachPageGenerators(table);
  AttachPublishingLists(table);
  AttachPublishingDrivers(table);
}

}  // namespace brisvane::categories
