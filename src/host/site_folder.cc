#include "host/site_folder.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/database_files.h"

namespace brisvane::host {
namespace fs = std::filesystem;
namespace {

constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;

// Decides on the status of the last path component, before it is opened.
SiteFolder::Result Admit(const struct stat& st, SiteFolder::Want want) {
  if (S_ISLNK(st.st_mode)) return SiteFolder::Result::kRefused;
  if (S_ISDIR(st.st_mode)) return SiteFolder::Result::kOpened;
  if (want == SiteFolder::Want::kFolderOnly) return SiteFolder::Result::kMissing;
  if (dbfiles::IsOpenDatabase(st.st_dev, st.st_ino)) return SiteFolder::Result::kRefused;
  return SiteFolder::Result::kOpened;
}

SiteFolder::Result Opened(int fd, int* out, struct stat* st) {
  if (fd < 0) return SiteFolder::Result::kMissing;
  if (fstat(fd, st) != 0) {
    close(fd);
    return SiteFolder::Result::kMissing;
  }
  *out = fd;
  return SiteFolder::Result::kOpened;
}

// `relative` opened beneath the root's descriptor with `flags`, never
// through a symbolic link: the descriptor, or -1 with errno set.
int OpenNoLinkBeneath(int root_fd, const std::string& relative, int flags) {
  open_how how{};
  how.flags = flags;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  return static_cast<int>(syscall(SYS_openat2, root_fd, relative.c_str(), &how, sizeof how));
}

// "a/b/c" as the folder "a/b" and the name "c"; "c" as "." and "c".
void Split(const std::string& relative, std::string* folder, std::string* name) {
  const size_t slash = relative.rfind('/');
  *folder = slash == std::string::npos ? "." : relative.substr(0, slash);
  *name = slash == std::string::npos ? relative : relative.substr(slash + 1);
}

}  // namespace

SiteFolder::SiteFolder(std::string root, Walk walk) : root_(std::move(root)), walk_(walk) {
  std::error_code ec;
  canonical_root_ = fs::canonical(root_, ec).string();
  root_fd_ = open(root_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

SiteFolder::~SiteFolder() {
  if (root_fd_ >= 0) close(root_fd_);
}

SiteFolder::Result SiteFolder::Open(const std::string& relative_in, Want want, int* fd,
                                    struct stat* st) const {
  if (root_fd_ < 0) return Result::kMissing;
  std::string relative = relative_in;
  // "admin/" names a folder.
  if (!relative.empty() && relative.back() == '/') {
    relative.pop_back();
    want = Want::kFolderOnly;
  }
  if (walk_ == Walk::kResolved) return OpenChecked(relative, want, fd, st);
  return OpenBeneath(relative, want, fd, st);
}

bool SiteFolder::Look(const std::string& relative, struct stat* st) const {
  if (root_fd_ < 0 || walk_ != Walk::kBeneath || relative.empty()) return false;
  const int fd = OpenNoLinkBeneath(root_fd_, relative, O_PATH | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = fstat(fd, st) == 0;
  close(fd);
  return ok;
}

// The folder is opened beneath the root without following any link; the
// last component is looked at (fstatat, which opens nothing) before it is
// opened from that folder.
SiteFolder::Result SiteFolder::OpenBeneath(const std::string& relative, Want want, int* fd,
                                           struct stat* st) const {
  std::string folder, name;
  Split(relative, &folder, &name);
  if (relative.empty()) folder = ".", name = ".";
  if (name == "..") return Result::kOutside;
  const int dir_fd = OpenNoLinkBeneath(root_fd_, folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd < 0) {
    if (errno == ENOSYS) return OpenChecked(relative, want, fd, st);
    if (errno == EXDEV) return Result::kOutside;
    return errno == ELOOP ? Result::kRefused : Result::kMissing;
  }
  struct stat found {};
  Result r = fstatat(dir_fd, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 ? Admit(found, want)
                                                                             : Result::kMissing;
  if (r == Result::kOpened) {
    const int flags = kReadFlags | (S_ISDIR(found.st_mode) ? O_DIRECTORY : 0);
    r = Opened(openat(dir_fd, name.c_str(), flags), fd, st);
  }
  close(dir_fd);
  return r;
}

// Without openat2: the path as written must be the path resolved (no link
// on the way) and lie beneath the root.
SiteFolder::Result SiteFolder::OpenChecked(const std::string& relative, Want want, int* fd,
                                           struct stat* st) const {
  const fs::path root(canonical_root_);
  const fs::path written = (root / relative).lexically_normal();
  auto [root_end, written_it] =
      std::mismatch(root.begin(), root.end(), written.begin(), written.end());
  if (root_end != root.end()) return Result::kOutside;
  std::error_code ec;
  const fs::path real = fs::canonical(written, ec);
  if (ec) return Result::kMissing;
  const auto trimmed = [](std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
  };
  if (trimmed(real.string()) != trimmed(written.string())) return Result::kRefused;
  struct stat found {};
  if (lstat(real.c_str(), &found) != 0) return Result::kMissing;
  const Result r = Admit(found, want);
  if (r != Result::kOpened) return r;
  return Opened(open(real.c_str(), kReadFlags | (S_ISDIR(found.st_mode) ? O_DIRECTORY : 0)), fd,
                st);
}

}  // namespace brisvane::host
