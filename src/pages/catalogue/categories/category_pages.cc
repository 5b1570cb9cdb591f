#include "catalogue/categories/category_pages.h"

namespace brisvane::catalogue::categories {

void AddCategoryPages(ClassTable& table) {
  AddCategoryListPages(table);
  AddBatchAddFormPage(table);
  AddBatchAddPage(table);
  AddCategoryActionPage(table);
  AddPageGeneratorPages(table);
  AddPublishingListPages(table);
  AddPublishingDriverPages(table);
}

}  // namespace brisvane::catalogue::categories
