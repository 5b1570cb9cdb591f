// The category pages, their actions, the static page generators and the
// publishing pages and drivers, attached to their rows of the class table.
#ifndef BRISVANE_CATALOGUE_CATEGORIES_CATEGORY_PAGES_H_
#define BRISVANE_CATALOGUE_CATEGORIES_CATEGORY_PAGES_H_

#include "runtime/class_table.h"

namespace brisvane::categories {

void AttachCategoryPages(ClassTable& table);

// The parts, one per family of pages.
void AttachCategoryLists(ClassTable& table);      // sort_manage.asp, sort_list.asp
void AttachBatchAddForm(ClassTable& table);       // sort_batch_add.asp
void AttachBatchAdd(ClassTable& table);           // sort_batch_add_ok.asp
void AttachCategoryActions(ClassTable& table);    // sort_ok.asp
void AttachPageGenerators(ClassTable& table);     // create_sort_one_ok.asp, create_sort_two_ok.asp
void AttachPublishingLists(ClassTable& table);    // create_sort.asp, create_sort_list.asp
void AttachPublishingDrivers(ClassTable& table);  // the three *_instruction.asp pages

}  // namespace brisvane::categories

#endif  // BRISVANE_CATALOGUE_CATEGORIES_CATEGORY_PAGES_H_
