// Small static files of the site kept in memory, so that answering one
// costs a look at the file's status, not an open, a read and a close.
//
// A kept copy is handed out only while the file is still the one it was
// read from: same device and inode (a file replaced by rename is another),
// same size, modification and change times (a file written in place).
// Timestamps have a coarse grain, so a file is kept only once it has not
// changed for a moment: a write in the same tick as the read could
// otherwise leave every field as it was. The cache holds bytes, never a
// descriptor, and is bounded in the size of a file and in all it holds.
#ifndef BRISVANE_HOST_STATIC_FILE_CACHE_H_
#define BRISVANE_HOST_STATIC_FILE_CACHE_H_

#include <sys/stat.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace brisvane::host {

class StaticFileCache {
 public:
  using Bytes = std::shared_ptr<const std::string>;

  static constexpr size_t kMaxFileBytes = 64 * 1024;
  static constexpr size_t kMaxTotalBytes = 16 * 1024 * 1024;
  static constexpr size_t kMaxEntries = 4096;

  // Whether anything is kept for `path` (to look at the file only then).
  bool Holds(const std::string& path) const;
  // The bytes kept for `path` if `now` is still the status they were read
  // with; null otherwise.
  Bytes Find(const std::string& path, const struct stat& now) const;
  // Reads the regular file open as `fd` whose status is `st` and keeps it
  // under `path` when it has settled; null when it is too large to keep or
  // cannot be read (the caller sends it from the descriptor then).
  Bytes Read(const std::string& path, int fd, const struct stat& st);

 private:
  struct Entry {
    struct stat st;
    Bytes bytes;
  };
  void Keep(const std::string& path, const struct stat& st, Bytes bytes);

  mutable std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
  size_t total_bytes_ = 0;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_STATIC_FILE_CACHE_H_
