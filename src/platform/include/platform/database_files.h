// Which files nothing but SQLite may open in this process.
//
// The rule: in the host process only SQLite opens a database file or its
// "-wal", "-shm" or "-journal" companions. On Linux, closing *any*
// descriptor of a file drops every POSIX lock the process holds on that
// file, SQLite's own included. Another program sharing the database (the
// public site writes the keyword database; administrators edit rows by
// hand) then takes itself for the last user, checkpoints and deletes the
// WAL under our open connections: from then on our connections fail with
// "disk I/O error" or lose committed changes.
//
// So every opener of site files (static files, host pages and their
// includes, text files, byte streams, site set-up) asks here first and
// refuses before it opens anything. Nothing here opens a file: names are
// compared, links are resolved with lstat/readlink, and a file's identity
// comes from stat.
#ifndef BRISVANE_PLATFORM_DATABASE_FILES_H_
#define BRISVANE_PLATFORM_DATABASE_FILES_H_

#include <sys/types.h>

#include <string>
#include <string_view>

namespace brisvane::dbfiles {

// True for a name of SQLite's companion files: the last path component ends
// in "-wal", "-shm" or "-journal". Letter case, and dots and blanks at the
// end, are ignored, so that no spelling of a name slips through.
bool IsCompanionName(std::string_view path);

// True for a name that a database file or a companion may have: a
// companion name, or the extension ".db", ".db3", ".sqlite", ".sqlite3" or
// ".mdb", compared as above.
bool IsDatabaseName(std::string_view path);

// True when `path` must not be opened outside SQLite: its own name is a
// database name, the file it finally names (symbolic links resolved) has
// such a name, or it is, by device and inode, a database file that SQLite
// has open in this process (a hard link, or a database of another name).
// Opens nothing.
bool IsDatabaseFile(const std::string& path);

// True when the file with this device and inode is a database file that
// SQLite has open in this process.
bool IsOpenDatabase(dev_t device, ino_t inode);

// Marks the database file `path` as open in SQLite for as long as the mark
// lives (one mark per open connection); a file that cannot be stat'ed gets
// no mark.
class OpenDatabaseMark {
 public:
  explicit OpenDatabaseMark(const std::string& path);
  ~OpenDatabaseMark();
  OpenDatabaseMark(const OpenDatabaseMark&) = delete;
  OpenDatabaseMark& operator=(const OpenDatabaseMark&) = delete;

 private:
  bool marked_ = false;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace brisvane::dbfiles

#endif  // BRISVANE_PLATFORM_DATABASE_FILES_H_
