#include "host/site_folder.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "host/site_path.h"

namespace brisvane::host {
namespace fs = std::filesystem;

SiteFolder::SiteFolder(std::string root, Walk walk) : root_(std::move(root)), walk_(walk) {
  std::error_code ec;
  canonical_root_ = fs::canonical(root_, ec).string();
  root_fd_ = open(root_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

SiteFolder::~SiteFolder() {
  if (root_fd_ >= 0) close(root_fd_);
}

SiteFolder::Result SiteFolder::Open(const std::string& relative, int* fd, struct stat* st) const {
  if (root_fd_ < 0) return Result::kMissing;
  if (walk_ == Walk::kResolved) return OpenChecked(relative, fd, st);
  open_how how{};
  how.flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  const char* path = relative.empty() ? "." : relative.c_str();
  const long got = syscall(SYS_openat2, root_fd_, path, &how, sizeof how);
  if (got < 0) {
    if (errno == ENOSYS) return OpenChecked(relative, fd, st);
    return errno == EXDEV || errno == ELOOP ? Result::kOutside : Result::kMissing;
  }
  *fd = static_cast<int>(got);
  if (fstat(*fd, st) != 0) {
    close(*fd);
    return Result::kMissing;
  }
  return Result::kOpened;
}

SiteFolder::Result SiteFolder::OpenChecked(const std::string& relative, int* fd,
                                           struct stat* st) const {
  const std::string full = (fs::path(root_) / relative).string();
  std::error_code ec;
  const fs::path real = fs::canonical(full, ec);
  if (ec) return Result::kMissing;
  const fs::path root(canonical_root_);
  auto [root_end, real_it] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  if (root_end != root.end()) return Result::kOutside;
  *fd = open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (*fd < 0) return Result::kMissing;
  if (fstat(*fd, st) != 0) {
    close(*fd);
    return Result::kMissing;
  }
  return Result::kOpened;
}

}  // namespace brisvane::host
