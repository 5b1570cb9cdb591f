#include "platform/database_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

namespace brisvane::dbfiles {
namespace {

constexpr std::string_view kCompanionEndings[] = {"-wal", "-shm", "-journal"};
constexpr std::string_view kDatabaseExtensions[] = {".db", ".db3", ".sqlite", ".sqlite3", ".mdb"};

// The last path component in lower case, without the dots and blanks at its
// end (which some file systems drop, and which a request may add).
std::string NameOf(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Device and inode of every database file SQLite has open, with the number
// of connections on it.
struct OpenFiles {
  std::mutex mutex;
  std::map<std::pair<dev_t, ino_t>, int> count;
};

OpenFiles& Registry() {
  static OpenFiles* files = new OpenFiles;  // never destroyed: used until exit
  return *files;
}

}  // namespace

bool IsCompanionName(std::string_view path) {
  const std::string name = NameOf(path);
  for (std::string_view end : kCompanionEndings) {
    if (EndsWith(name, end)) return true;
  }
  return false;
}

bool IsDatabaseName(std::string_view path) {
  if (IsCompanionName(path)) return true;
  const std::string name = NameOf(path);
  for (std::string_view ext : kDatabaseExtensions) {
    if (EndsWith(name, ext)) return true;
  }
  return false;
}

bool IsOpenDatabase(dev_t device, ino_t inode) {
  OpenFiles& files = Registry();
  std::lock_guard lock(files.mutex);
  return files.count.contains({device, inode});
}

bool IsDatabaseFile(const std::string& path) {
  if (IsDatabaseName(path)) return true;
  // Resolving a link reads it (lstat, readlink); it opens nothing.
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
  if (!ec && IsDatabaseName(target.string())) return true;
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && IsOpenDatabase(st.st_dev, st.st_ino);
}

OpenDatabaseMark::OpenDatabaseMark(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return;
  device_ = st.st_dev;
  inode_ = st.st_ino;
  marked_ = true;
  OpenFiles& files = Registry();
  std::lock_guard lock(files.mutex);
  ++files.count[{device_, inode_}];
}

OpenDatabaseMark::~OpenDatabaseMark() {
  if (!marked_) return;
  OpenFiles& files = Registry();
  std::lock_guard lock(files.mutex);
  auto it = files.count.find({device_, inode_});
  if (it != files.count.end() && --it->second == 0) files.count.erase(it);
}

}  // namespace brisvane::dbfiles
