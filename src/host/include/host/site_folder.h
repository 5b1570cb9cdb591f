// Opening files of the served site folder so that no path, symbolic link
// or ".." can lead above its root: the kernel keeps the walk beneath the
// root (openat2 with RESOLVE_BENEATH), with a resolved-path check where
// that call is missing.
//
// Only SQLite opens a database file in this process (see
// platform/database_files.h): closing any other descriptor of it would drop
// SQLite's locks. So a served file is never reached through a symbolic link
// (nothing in a site needs one, and a link inside the site could name a
// database under a served name), a file that SQLite has open is refused by
// its inode before it is opened, and the caller says whether it wants a
// file at all: for a name it would not serve, only a folder is opened.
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

  // What the caller will take: a file or a folder, or a folder only (a
  // file of that name is then not opened, and is kMissing).
  enum class Want { kFileOrFolder, kFolderOnly };
  // kRefused: a symbolic link on the way, or a database file.
  enum class Result { kOpened, kMissing, kOutside, kRefused };
  // Opens `relative` ("admin/x.asp"; "" is the root) for reading, with its
  // status in `st`; the caller closes `*fd`. The caller has refused
  // database names already (dbfiles::IsDatabaseName).
  Result Open(const std::string& relative, Want want, int* fd, struct stat* st) const;

  // The status of the file or folder `relative` names, found by the same
  // walk (beneath the root, no link) but without opening it for reading:
  // an O_PATH descriptor reads nothing, and closing one leaves every POSIX
  // lock of the file alone. False where it is missing, refused, or where
  // the kernel lacks openat2 (callers then Open).
  bool Look(const std::string& relative, struct stat* st) const;

  const std::string& root() const { return root_; }

 private:
  Result OpenBeneath(const std::string& relative, Want want, int* fd, struct stat* st) const;
  Result OpenChecked(const std::string& relative, Want want, int* fd, struct stat* st) const;

  std::string root_;
  std::string canonical_root_;
  int root_fd_ = -1;
  Walk walk_;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_SITE_FOLDER_H_
