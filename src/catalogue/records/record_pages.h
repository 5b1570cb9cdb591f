// The keyword pages and the video record pages of the catalogue: their own
// blocks and procedures, attached to their rows of the class table.
#ifndef BRISVANE_CATALOGUE_RECORDS_RECORD_PAGES_H_
#define BRISVANE_CATALOGUE_RECORDS_RECORD_PAGES_H_

#include "runtime/class_table.h"

namespace brisvane::catalogue::records {

void AttachKeywordPages(ClassTable& table);       // keyword_manage.asp, keyword_ok.asp
void AttachRecordListPages(ClassTable& table);    // db_search.asp, db_list.asp
void AttachRecordEditPages(ClassTable& table);    // db_add_ok.asp, db_edit.asp, db_edit_ok.asp
void AttachRecordEditForm(ClassTable& table);     // db_edit.asp (part of the above)
void AttachRecordDeletePages(ClassTable& table);  // db_ok.asp, db_manage_ok.asp

}  // namespace brisvane::catalogue::records

namespace brisvane::catalogue {

// All of the above.
void AttachCatalogueRecordPages(ClassTable& table);

}  // namespace brisvane::catalogue

#endif  // BRISVANE_CATALOGUE_RECORDS_RECORD_PAGES_H_
