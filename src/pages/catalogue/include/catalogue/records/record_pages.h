// The keyword pages and the video record pages of the catalogue: their own
// blocks and procedures, each page declaring its row of the class table.
#ifndef BRISVANE_CATALOGUE_RECORDS_RECORD_PAGES_H_
#define BRISVANE_CATALOGUE_RECORDS_RECORD_PAGES_H_

#include "frame/class_table.h"

namespace brisvane::catalogue::records {

void AddKeywordPages(ClassTable& table);        // keyword_manage.asp, keyword_ok.asp
void AddRecordListPages(ClassTable& table);     // db_search.asp, db_list.asp
void AddRecordEditPages(ClassTable& table);     // db_add.asp, db_add_ok.asp, db_edit*.asp
void AddRecordEditFormPage(ClassTable& table);  // db_edit.asp (part of the above)
void AddRecordDeletePages(ClassTable& table);   // db_ok.asp, db_manage.asp, db_manage_ok.asp

}  // namespace brisvane::catalogue::records

namespace brisvane::catalogue {

// All of the above.
void AddCatalogueRecordPages(ClassTable& table);

}  // namespace brisvane::catalogue

#endif  // BRISVANE_CATALOGUE_RECORDS_RECORD_PAGES_H_
