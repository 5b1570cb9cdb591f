#include "catalogue/records/record_pages.h"

namespace brisvane::catalogue {

void AddCatalogueRecordPages(ClassTable& table) {
  records::AddKeywordPages(table);
  records::AddRecordListPages(table);
  records::AddRecordEditPages(table);
  records::AddRecordDeletePages(table);
}

}  // namespace brisvane::catalogue
