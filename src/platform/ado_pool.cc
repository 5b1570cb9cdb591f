// The connection pool. Pages open and close their database on every
// request, and opening a SQLite connection (setting it up and reading the
// schema) costs more than most pages' own statements; so a closed
// connection's handle is kept, per database file, and handed whole to the
// next page that opens the same file. A handle only goes back clean: no
// transaction open, no statement left, no setting changed; anything else is
// closed. A handle whose file was deleted or replaced since it opened is
// never handed out again. Handles idle for a while are closed, so a host
// with nothing to do leaves the files as a host without a pool would: the
// last close of a file folds its "-wal" back in and removes it, and the file
// can then be copied or replaced on its own.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ado_internal.h"
#include "platform/database_files.h"

namespace brisvane::ado::internal {
namespace {

// Idle handles kept for one file, and in all: a few per file cover the
// pages running at once; the total bounds what files no page opens any
// more (a deleted site, a test's temporary folder) can hold.
constexpr size_t kIdlePerFile = 8;
constexpr size_t kIdleInAll = 32;
// How long a handle may wait for its next page.
constexpr std::chrono::seconds kIdleLife{2};

using Clock = std::chrono::steady_clock;

using Mark = std::unique_ptr<dbfiles::OpenDatabaseMark>;

// An idle handle keeps its mark: SQLite still has the file open.
struct Idle {
  std::string path;
  sqlite3* handle;
  Mark mark;
  Clock::time_point since;
};

struct Pool {
  std::mutex mutex;
  std::condition_variable given_back;
  std::deque<Idle> idle;  // in the order given back: the oldest first
  bool closer_started = false;
};

Pool& ThePool() {
  static Pool* pool = new Pool;  // never destroyed: handles may come back at exit
  return *pool;
}

void CloseHandle(sqlite3* handle, Mark mark);

// Closes the handles that have waited longer than their life.
[[noreturn]] void CloseIdleHandles(Pool& pool) {
  std::unique_lock lock(pool.mutex);
  while (true) {
    if (pool.idle.empty()) {
      pool.given_back.wait(lock);
      continue;
    }
    const Clock::time_point due = pool.idle.front().since + kIdleLife;
    if (Clock::now() < due) {
      pool.given_back.wait_until(lock, due);
      continue;
    }
    std::vector<Idle> expired;
    while (!pool.idle.empty() && pool.idle.front().since + kIdleLife <= Clock::now()) {
      expired.push_back(std::move(pool.idle.front()));
      pool.idle.pop_front();
    }
    lock.unlock();
    for (Idle& i : expired) CloseHandle(i.handle, std::move(i.mark));
    lock.lock();
  }
}

// True when the file at the handle's path is no longer the one it opened.
bool HasMoved(sqlite3* handle) {
  int moved = 0;
  return sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK ||
         moved != 0;
}

// The mark goes after the handle: SQLite has the file open until then.
void CloseHandle(sqlite3* handle, Mark mark) {
  if (HasMoved(handle)) {
    // Closing would delete the "-wal" and "-shm" files by name, and those
    // names may now belong to the file that replaced this one.
    int persist = 1;
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
  }
  sqlite3_close_v2(handle);
  mark.reset();
}

// The handle given back last for `path`; its handle is null when none is.
Idle TakeIdle(const std::string& path) {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  for (auto it = pool.idle.rbegin(); it != pool.idle.rend(); ++it) {
    if (it->path != path) continue;
    Idle taken = std::move(*it);
    pool.idle.erase(std::next(it).base());
    return taken;
  }
  return Idle{path, nullptr, nullptr, {}};
}

// Notes the statements that change a connection beyond its file (pragmas,
// attached files, temporary objects): such a handle is not reused.
int NoteSettings(void* db, int action, const char*, const char*, const char*, const char*) {
  switch (action) {
    case SQLITE_PRAGMA:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TEMP_TRIGGER:
    case SQLITE_DROP_TEMP_VIEW:
      static_cast<Database*>(db)->touched = true;
      break;
    default:
      break;
  }
  return SQLITE_OK;
}

// Whether a handle given back can serve another page as a fresh one would.
bool MakeClean(sqlite3* handle, bool touched) {
  if (touched || sqlite3_next_stmt(handle, nullptr) != nullptr) return false;
  if (!sqlite3_get_autocommit(handle)) {
    // A page that ended inside a transaction: what it did is undone.
    sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!sqlite3_get_autocommit(handle)) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<Database> OpenPooled(const std::string& path) {
  Idle idle = TakeIdle(path);
  while (idle.handle && HasMoved(idle.handle)) {
    CloseHandle(idle.handle, std::move(idle.mark));
    idle = TakeIdle(path);
  }
  std::shared_ptr<Database> db;
  if (idle.handle) {
    db = std::make_shared<Database>();
    db->handle = idle.handle;
    db->open_mark = std::move(idle.mark);
  } else {
    db = OpenDatabase(path);  // a missing or foreign file fails here, as ever
  }
  db->path = path;
  db->pooled = true;
  sqlite3_set_authorizer(db->handle, &NoteSettings, db.get());
  return db;
}

void ReleaseHandle(Database& db) {
  sqlite3* handle = std::exchange(db.handle, nullptr);
  Mark mark = std::move(db.open_mark);
  if (!handle) return;
  sqlite3_set_authorizer(handle, nullptr, nullptr);
  if (!MakeClean(handle, db.touched) || HasMoved(handle)) {
    CloseHandle(handle, std::move(mark));
    return;
  }
  Idle evicted{db.path, nullptr, nullptr, {}};
  {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    const auto same = std::count_if(pool.idle.begin(), pool.idle.end(),
                                    [&](const Idle& i) { return i.path == db.path; });
    if (static_cast<size_t>(same) >= kIdlePerFile) {
      evicted = Idle{db.path, handle, std::move(mark), {}};
    } else {
      pool.idle.push_back(Idle{db.path, handle, std::move(mark), Clock::now()});
      if (pool.idle.size() > kIdleInAll) {
        evicted = std::move(pool.idle.front());
        pool.idle.pop_front();
      }
      if (!pool.closer_started) {
        pool.closer_started = true;
        std::thread([&pool] { CloseIdleHandles(pool); }).detach();
      }
    }
  }
  ThePool().given_back.notify_one();
  if (evicted.handle) CloseHandle(evicted.handle, std::move(evicted.mark));
}

}  // namespace brisvane::ado::internal

namespace brisvane::ado {

void CloseIdleConnections() {
  std::deque<internal::Idle> all;
  {
    internal::Pool& pool = internal::ThePool();
    std::lock_guard lock(pool.mutex);
    all.swap(pool.idle);
  }
  for (internal::Idle& i : all) internal::CloseHandle(i.handle, std::move(i.mark));
}

}  // namespace brisvane::ado

namespace brisvane::ado::internal {

size_t IdleHandlesForTesting(const std::string& path) {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  return static_cast<size_t>(std::count_if(pool.idle.begin(), pool.idle.end(),
                                           [&](const Idle& i) { return i.path == path; }));
}

}  // namespace brisvane::ado::internal
