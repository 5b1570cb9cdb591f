#include "host/static_file_cache.h"

#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace brisvane::host {
namespace {

// Longer than the grain of file timestamps.
constexpr time_t kSettleSeconds = 1;

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec &&
         a.st_mode == b.st_mode;
}

bool Settled(const struct stat& st) {
  const time_t now = std::time(nullptr);
  return st.st_mtim.tv_sec + kSettleSeconds < now && st.st_ctim.tv_sec + kSettleSeconds < now;
}

bool ReadAll(int fd, size_t size, std::string* out) {
  out->resize(size);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = pread(fd, out->data() + done, size - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool StaticFileCache::Holds(const std::string& path) const {
  std::lock_guard lock(mutex_);
  return entries_.contains(path);
}

StaticFileCache::Bytes StaticFileCache::Find(const std::string& path,
                                             const struct stat& now) const {
  std::lock_guard lock(mutex_);
  const auto it = entries_.find(path);
  if (it == entries_.end() || !SameFile(it->second.st, now)) return nullptr;
  return it->second.bytes;
}

StaticFileCache::Bytes StaticFileCache::Read(const std::string& path, int fd,
                                             const struct stat& st) {
  if (!S_ISREG(st.st_mode) || st.st_size < 0 || static_cast<uint64_t>(st.st_size) > kMaxFileBytes) {
    return nullptr;
  }
  auto bytes = std::make_shared<std::string>();
  if (!ReadAll(fd, static_cast<size_t>(st.st_size), bytes.get())) return nullptr;
  struct stat after {};
  // Kept only if nothing changed while it was read.
  if (fstat(fd, &after) == 0 && SameFile(st, after) && Settled(st)) Keep(path, st, bytes);
  return bytes;
}

void StaticFileCache::Keep(const std::string& path, const struct stat& st, Bytes bytes) {
  std::lock_guard lock(mutex_);
  if (auto it = entries_.find(path); it != entries_.end()) {
    total_bytes_ -= it->second.bytes->size();
    entries_.erase(it);
  }
  if (total_bytes_ + bytes->size() > kMaxTotalBytes || entries_.size() >= kMaxEntries) {
    // Full: start again rather than track use; a site's static files are
    // few, so this is for names of files that come and go.
    entries_.clear();
    total_bytes_ = 0;
  }
  total_bytes_ += bytes->size();
  entries_.emplace(path, Entry{st, std::move(bytes)});
}

}  // namespace brisvane::host
