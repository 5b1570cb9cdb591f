// The category pages, their actions, the static page generators and the
// publishing pages and drivers, each declaring its row of the class table.
#ifndef BRISVANE_CATALOGUE_CATEGORIES_CATEGORY_PAGES_H_
#define BRISVANE_CATALOGUE_CATEGORIES_CATEGORY_PAGES_H_

#include "frame/class_table.h"

namespace brisvane::catalogue::categories {

// The rows of all of them.
void AddCategoryPages(ClassTable& table);

// The parts, one per family of pages.
void AddCategoryListPages(ClassTable& table);      // sort_manage.asp, sort_list.asp
void AddBatchAddFormPage(ClassTable& table);       // sort_batch_add.asp
void AddBatchAddPage(ClassTable& table);           // sort_batch_add_ok.asp
void AddCategoryActionPage(ClassTable& table);     // sort_ok.asp
void AddPageGeneratorPages(ClassTable& table);     // create_sort_one_ok.asp, create_sort_two_ok.asp
void AddPublishingListPages(ClassTable& table);    // create_sort.asp, create_sort_list.asp
void AddPublishingDriverPages(ClassTable& table);  // create_all.asp, the *_instruction.asp pages

}  // namespace brisvane::catalogue::categories

#endif  // BRISVANE_CATALOGUE_CATEGORIES_CATEGORY_PAGES_H_
