// Writing the files of a temporary site for host tests.
#ifndef BRISVANE_TESTS_HOST_SITE_FILES_H_
#define BRISVANE_TESTS_HOST_SITE_FILES_H_

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/code_page.h"

namespace brisvane::testing {

// Writes `utf8` to root/relative as bytes of `code_page` (the site's ANSI
// code page), creating folders.
inline void WriteSiteFile(const std::string& root, const std::string& relative,
                          const std::string& utf8, int code_page = 936) {
  const std::filesystem::path path = std::filesystem::path(root) / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << codepage::Encode(utf8, code_page);
}

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_HOST_SITE_FILES_H_
