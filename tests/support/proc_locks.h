// The POSIX locks this process holds on a file, as /proc/locks lists them.
// Closing any descriptor of a file drops them all, so a test compares them
// before and after something that must not have opened the file.
#ifndef BRISVANE_TESTS_SUPPORT_PROC_LOCKS_H_
#define BRISVANE_TESTS_SUPPORT_PROC_LOCKS_H_

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace brisvane::testing {

// One reading of /proc/locks; see LocksOf.
inline std::vector<std::string> LocksOfOnce(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  char id[64];
  std::snprintf(id, sizeof id, "%02x:%02x:%lu", major(st.st_dev), minor(st.st_dev),
                static_cast<unsigned long>(st.st_ino));
  const std::string pid = std::to_string(getpid());
  std::vector<std::string> found;
  std::ifstream in("/proc/locks");
  for (std::string line; std::getline(in, line);) {
    // "1: POSIX  ADVISORY  READ 4242 08:01:1234 128 128"; blocked waiters
    // ("1: -> POSIX ...") are not held locks.
    std::istringstream fields(line);
    std::string number, kind, mode, access, owner, file, start, end;
    fields >> number >> kind >> mode >> access >> owner >> file >> start >> end;
    if (kind != "POSIX" || owner != pid || file != id) continue;
    found.push_back(access + " " + start + " " + end);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// "READ 1073741826 1073741826" and the like for every lock of this process
// on `path` (by device and inode), sorted; empty when there is none.
// /proc/locks lists every process's locks and is no snapshot: while other
// processes take and drop locks, one reading may show a line twice or miss
// one. So it is read until two readings agree.
inline std::vector<std::string> LocksOf(const std::string& path) {
  std::vector<std::string> last = LocksOfOnce(path);
  for (int i = 0; i < 20; ++i) {
    std::vector<std::string> again = LocksOfOnce(path);
    if (again == last) return again;
    last = std::move(again);
  }
  return last;
}

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_SUPPORT_PROC_LOCKS_H_
