// Reading a whole file in the tests.
#ifndef BRISVANE_TESTS_SUPPORT_FILES_H_
#define BRISVANE_TESTS_SUPPORT_FILES_H_

#include <fstream>
#include <iterator>
#include <string>

namespace brisvane::testing {

// A file's bytes; "" when it cannot be read.
inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_SUPPORT_FILES_H_
