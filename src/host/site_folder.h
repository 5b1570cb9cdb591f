// Opening files of the served site folder so that no path, symbolic link
// or ".." can lead above its root: the kernel keeps the walk beneath the
// root (openat2 with RESOLVE_BENEATH), with a resolved-path check where
// that call is missing.
#ifndef BRISVANE_HOST_SITE_FOLDER_H_
#define BRISVANE_HOST_SITE_FOLDER_H_

#include <sys/stat.h>

#include <string>

namespace brisvane::host {

class SiteFolder {
 public:
  // kResolved uses the resolved-path check alone (where openat2 is missing,
  // and for tests of that check).
  enum class Walk { kBeneath, kResolved };
  explicit SiteFolder(std::string root, Walk walk = Walk::kBeneath);
  ~SiteFolder();
  SiteFolder(const SiteFolder&) = delete;
  SiteFolder& operator=(const SiteFolder&) = delete;

  enum class Result { kOpened, kMissing, kOutside };
  // Opens `relative` ("admin/x.asp"; "" is the root) for reading, with its
  // status in `st`; the caller closes `*fd`.
  Result Open(const std::string& relative, int* fd, struct stat* st) const;

  const std::string& root() const { return root_; }

 private:
  Result OpenChecked(const std::string& relative, int* fd, struct stat* st) const;

  std::string root_;
  std::string canonical_root_;
  int root_fd_ = -1;
  Walk walk_;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_SITE_FOLDER_H_
