#include "catalogue/records/record_pages.h"

namespace brisvane::catalogue {

void AttachCatalogueRecordPages(ClassTable& table) {
  records::AttachKeywordPages(table);
  records::AttachRecordListPages(table);
  records::AttachRecordEditPages(table);
  records::AttachRecordDeletePages(table);
}

}  // namespace brisvane::catalogue
