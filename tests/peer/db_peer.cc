// Another program sharing the site's databases while the host serves, as
// the public site (it writes the keyword database) and an administrator
// with a database tool (adding rows by hand) do. Host tests start it as a
// process of its own, with its own SQLite connections.
//
//   brisvane_db_peer SITE_DB KEYWORD_DB ROUNDS TAG
//
// Each round opens both databases, adds one keyword and one record named
// TAG-round, reads the counts back and closes them again; closing the last
// connection of a process makes SQLite checkpoint and delete the WAL when it
// finds no other user, which is what goes wrong when the host has lost its
// locks. Prints "committed N" and exits 0, or names the failure and exits 1.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr auto kMaxRunTime = std::chrono::seconds(60);

bool Run(sqlite3* db, const std::string& sql, const std::string& tag) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, tag.c_str(), -1, SQLITE_TRANSIENT);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
  }
  sqlite3_finalize(stmt);
  if (rc == SQLITE_DONE || rc == SQLITE_OK) return true;
  std::fprintf(stderr, "peer: %s: %s\n", sql.c_str(), sqlite3_errmsg(db));
  return false;
}

sqlite3* Open(const char* path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "peer: open %s: %s\n", path, sqlite3_errmsg(db));
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 5000);
  return db;
}

bool Round(const char* site_path, const char* keyword_path, const std::string& name) {
  sqlite3* site = Open(site_path);
  sqlite3* keyword = Open(keyword_path);
  bool ok = site && keyword;
  ok = ok && Run(keyword, "insert into keyword (keyword, hot) values (?, 1)", name);
  ok = ok && Run(keyword, "select count(*) from keyword where keyword<>?", name);
  ok = ok && Run(site, "insert into db (title, url) values (?1, 'peer.example/' || ?1)", name);
  ok = ok && Run(site, "select count(*) from db where title<>?", name);
  sqlite3_close(keyword);
  sqlite3_close(site);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s SITE_DB KEYWORD_DB ROUNDS TAG\n", argv[0]);
    return 2;
  }
  const int rounds = std::atoi(argv[3]);
  const auto deadline = std::chrono::steady_clock::now() + kMaxRunTime;
  int committed = 0;
  for (int i = 1; i <= rounds && std::chrono::steady_clock::now() < deadline; ++i) {
    if (!Round(argv[1], argv[2], std::string(argv[4]) + "-" + std::to_string(i))) return 1;
    ++committed;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::printf("committed %d\n", committed);
  return committed == rounds ? 0 : 1;
}
