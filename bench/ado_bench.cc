// The database layer against the raw sqlite3 C API, doing the same work in
// the same run, on a `db` table of 1,000,000 records:
//   Page1List   the record list's first page ("top 20"), all 20 rows read
//   DupLookup   the duplicate test of a gathered address (by the url index)
//   DeepPage    the full list query, Move over `offset` rows, read 20
// Counters: peak_rss_kb (the process's peak resident size during the
// benchmark, reset before it) and sqlite_peak_kb (SQLite's own peak heap).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/ado.h"
#include "platform/schema.h"

namespace brisvane {
namespace {

constexpr int kRecords = 1000000;
constexpr int kPageRows = 20;
constexpr char kPage1Sql[] =
    "select top 20 id,title,url,source,source_url,time from db order by id desc";
constexpr char kPage1RawSql[] =
    "select id,title,url,source,source_url,time from db order by id desc limit 20";
constexpr char kListSql[] = "select id,title,url,source,source_url,time from db order by id desc";
constexpr char kDupSql[] = "select id,url from db where url = ?";
constexpr char kColumns[][11] = {"id", "title", "url", "source", "source_url", "time"};

std::string Url(int n) { return "www.example.com/video/" + std::to_string(n) + ".html"; }

// The database file, made once per run and removed at exit.
class BenchDatabase {
 public:
  BenchDatabase() {
    dir_ = std::filesystem::temp_directory_path() / ("brisvane-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "site.db").string();
    CreateDatabaseFile(path_, SchemaDatabase::kSite);
    Fill();
  }
  ~BenchDatabase() { std::filesystem::remove_all(dir_); }
  const std::string& path() const { return path_; }

 private:
  void Fill() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "insert into db (title, content, url, source, source_url, click, time) "
                       "values (?, ?, ?, 'example', 'www.example.com', ?, "
                       "'2026-12-08 00:00:00')",
                       -1, &st, nullptr);
    for (int n = 1; n <= kRecords; ++n) {
      const std::string title = "视频标题 video title number " + std::to_string(n);
      const std::string content =
          "一段描述 a description of the video, record " + std::to_string(n);
      const std::string url = Url(n);
      sqlite3_bind_text(st, 1, title.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 2, content.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 3, url.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(st, 4, n % 1000);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }

  std::filesystem::path dir_;
  std::string path_;
};

const BenchDatabase& Database() {
  static const BenchDatabase db;
  return db;
}

// Peak resident size since the last reset, in kB (Linux).
void ResetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }
long PeakRssKb() {
  std::ifstream in("/proc/self/status");
  std::string key;
  long value = 0;
  while (in >> key) {
    if (key == "VmHWM:") {
      in >> value;
      return value;
    }
    in.ignore(1 << 12, '\n');
  }
  return 0;
}

class MemoryScope {
 public:
  explicit MemoryScope(benchmark::State& state) : state_(state) {
    ResetPeakRss();
    sqlite3_memory_highwater(1);
  }
  ~MemoryScope() {
    state_.counters["peak_rss_kb"] = static_cast<double>(PeakRssKb());
    state_.counters["sqlite_peak_kb"] = static_cast<double>(sqlite3_memory_highwater(0) / 1024);
  }

 private:
  benchmark::State& state_;
};

std::shared_ptr<ado::Connection> AdoConnection() {
  auto conn = std::make_shared<ado::Connection>();
  conn->Open("DBQ=" + Database().path() + ";DefaultDir=;DRIVER={Microsoft Access Driver (*.mdb)};");
  return conn;
}

// The raw side opens the file as the layer does.
sqlite3* RawConnection() {
  sqlite3* db = nullptr;
  sqlite3_open_v2(Database().path().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                  nullptr);
  sqlite3_busy_timeout(db, ado::kBusyTimeoutMs);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  return db;
}

// Reads the row's six fields as the list page does: values by name.
void ReadAdoRow(const ado::Recordset& rs) {
  for (const char* name : kColumns) benchmark::DoNotOptimize(rs.Value(name));
}

void ReadRawRow(sqlite3_stmt* st) {
  benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
  for (int i = 1; i < 6; ++i) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    std::string text(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, i)));
    benchmark::DoNotOptimize(text);
  }
}

void BM_Page1List_Ado(benchmark::State& state) {
  auto conn = AdoConnection();
  MemoryScope memory(state);
  for (auto _ : state) {
    ado::Recordset rs;
    rs.Open(kPage1Sql, conn, ado::kOpenKeyset, ado::kLockReadOnly);
    for (int i = 0; i < kPageRows && !rs.Eof(); ++i, rs.MoveNext()) ReadAdoRow(rs);
    rs.Close();
  }
}

void BM_Page1List_Raw(benchmark::State& state) {
  sqlite3* db = RawConnection();
  {
    MemoryScope memory(state);
    for (auto _ : state) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, kPage1RawSql, -1, &st, nullptr);
      for (int i = 0; i < kPageRows && sqlite3_step(st) == SQLITE_ROW; ++i) ReadRawRow(st);
      sqlite3_finalize(st);
    }
  }
  sqlite3_close(db);
}

// Half the addresses are stored, half are new, as in a gathering run.
std::string LookupUrl(int64_t i) {
  const int n = static_cast<int>((i * 7919) % (2 * kRecords)) + 1;
  return Url(n);
}

void BM_DupLookup_Ado(benchmark::State& state) {
  auto conn = AdoConnection();
  MemoryScope memory(state);
  int64_t i = 0;
  for (auto _ : state) {
    const Variant url(LookupUrl(i++));
    auto rs = conn->Execute(kDupSql, std::span(&url, 1));
    if (!rs->Eof()) benchmark::DoNotOptimize(rs->Value("id"));
    rs->Close();
  }
}

void BM_DupLookup_Raw(benchmark::State& state) {
  sqlite3* db = RawConnection();
  {
    MemoryScope memory(state);
    int64_t i = 0;
    for (auto _ : state) {
      const std::string url = LookupUrl(i++);
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, kDupSql, -1, &st, nullptr);
      sqlite3_bind_text(st, 1, url.data(), static_cast<int>(url.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
      sqlite3_finalize(st);
    }
  }
  sqlite3_close(db);
}

void BM_DeepPage_Ado(benchmark::State& state) {
  auto conn = AdoConnection();
  const auto offset = static_cast<int32_t>(state.range(0));
  MemoryScope memory(state);
  for (auto _ : state) {
    ado::Recordset rs;
    rs.Open(kListSql, conn, ado::kOpenKeyset, ado::kLockReadOnly);
    rs.Move(offset);
    for (int i = 0; i < kPageRows && !rs.Eof(); ++i, rs.MoveNext()) ReadAdoRow(rs);
    rs.Close();
  }
}

void BM_DeepPage_Raw(benchmark::State& state) {
  sqlite3* db = RawConnection();
  const auto offset = state.range(0);
  {
    MemoryScope memory(state);
    for (auto _ : state) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, kListSql, -1, &st, nullptr);
      int rc = sqlite3_step(st);
      for (int64_t k = 0; k < offset && rc == SQLITE_ROW; ++k) rc = sqlite3_step(st);
      for (int i = 0; i < kPageRows && rc == SQLITE_ROW; ++i, rc = sqlite3_step(st)) {
        ReadRawRow(st);
      }
      sqlite3_finalize(st);
    }
  }
  sqlite3_close(db);
}

BENCHMARK(BM_Page1List_Ado);
BENCHMARK(BM_Page1List_Raw);
BENCHMARK(BM_DupLookup_Ado);
BENCHMARK(BM_DupLookup_Raw);
BENCHMARK(BM_DeepPage_Ado)->Arg(100000)->Arg(10000)->Arg(900000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepPage_Raw)->Arg(100000)->Arg(10000)->Arg(900000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisvane

BENCHMARK_MAIN();
