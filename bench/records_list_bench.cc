// The record list and search pages on a large table, three ways in the
// same run (interleave them with --benchmark_enable_random_interleaving):
//   page/today  the whole request (every block from the prologue on) on a
//               file of the layout before the aids, every statement run as
//               the page writes it and Move stepping every row: the pages
//               as they were
//   page/new    the same request on the same rows in the current layout,
//               with the database layer's faster plans
//   raw         the pages' SQL as written, through the raw sqlite3 API on
//               the current layout's file: the count, the list query, the
//               rows of the earlier pages stepped over, 20 rows read
// BRISVANE_BENCH_RECORDS sets the number of records (default 100,000);
// BRISVANE_BENCH_DIR keeps the two files between runs (default: the
// temporary folder), since a million records take minutes to lay out.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "component/component.h"
#include "platform/ado.h"
#include "runtime/global.h"
#include "runtime/object_factory.h"
#include "runtime/page.h"
#include "runtime/schema.h"
#include "runtime/script_error.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_database.h"

namespace brisvane {
namespace {

namespace fs = std::filesystem;
constexpr const char* kAdminKey = "Brisvane_Admin";
constexpr const char* kMarker = "卡萨布兰卡";  // in the titles of exactly 10 records
constexpr const char* kWords[] = {
    "电影",    "高清", "在线",   "观看",   "最新", "动作", "喜剧",  "爱情", "科幻",    "纪录片",
    "综艺",    "动漫", "第一集", "大结局", "预告", "花絮", "Movie", "HD",   "Trailer", "Season",
    "Episode", "音乐", "现场",   "演唱会", "体育", "足球", "篮球",  "新闻", "游戏",    "攻略",
    "教程",    "美食", "旅行",   "搞笑",   "短片", "国语", "粤语",  "中字", "1080p",   "720p"};

int Records() {
  const char* n = std::getenv("BRISVANE_BENCH_RECORDS");
  return n ? std::atoi(n) : 100000;
}

fs::path BenchDir() {
  const char* dir = std::getenv("BRISVANE_BENCH_DIR");
  return fs::path(dir ? dir : fs::temp_directory_path().string()) /
         ("brisvane-records-" + std::to_string(Records()));
}

void Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", sql, message ? message : "?");
    std::abort();
  }
}

// The records are spread over the twelve months of a year.
std::string Month(int x, int count) {
  char date[32];
  std::snprintf(date, sizeof date, "2025-%02d-01 00:00:00",
                1 + static_cast<int>(x * 12LL / (count + 1LL)));
  return date;
}

// Records like a gathered site's: Chinese and English words around the
// record's number, a description of about 80 characters, 50 source sites.
void FillRecords(const std::string& path, int count) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  Exec(db, "BEGIN");
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "insert into db (title, content, url, source, source_url, time) "
                     "values (?, ?, ?, ?, ?, ?)",
                     -1, &st, nullptr);
  std::mt19937 random(20261219);
  auto word = [&random] { return std::string(kWords[random() % std::size(kWords)]); };
  for (int x = 1; x <= count; ++x) {
    const std::string n = std::to_string(x);
    const std::string site = std::to_string(x % 50);
    std::string title = word() + " " + word() + n + word() + " " + word();
    if (x % (count / 10) == 7) title = std::string(kMarker) + " " + title;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%012llx", static_cast<unsigned long long>(random()) << 16);
    const std::string texts[] = {title,
                                 word() + word() + " description of video " + n + " " + word() +
                                     word() + word() +
                                     " 这是一段关于视频的介绍文字，包含一些常见的词语和描述。",
                                 "www.site" + site + ".com/video/" + n + "/" + hex + ".html",
                                 "Site " + site,
                                 "www.site" + site + ".com",
                                 Month(x, count)};
    for (int i = 0; i < 6; ++i) {
      sqlite3_bind_text(st, i + 1, texts[i].data(), static_cast<int>(texts[i].size()),
                        SQLITE_TRANSIENT);
    }
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  Exec(db, "COMMIT");
  sqlite3_close(db);
}

// The two sites: "today" (the tables alone, marked as of the current
// layout so that no open adds the aids) and "new" (the same file given
// its aids by its first open through the database layer).
void LayOutSites() {
  const fs::path today = BenchDir() / "today/data/site.db";
  const fs::path current = BenchDir() / "new/data/site.db";
  if (fs::exists(today) && fs::exists(current)) return;
  fs::remove_all(BenchDir());
  fs::create_directories(today.parent_path());
  fs::create_directories(current.parent_path());
  ado::CreateDatabaseFile(today.string(), SchemaTables(SchemaDatabase::kSite));
  const auto t0 = std::chrono::steady_clock::now();
  FillRecords(today.string(), Records());
  const auto t1 = std::chrono::steady_clock::now();
  fs::copy_file(today, current);
  sqlite3* db = nullptr;
  sqlite3_open_v2(today.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  Exec(db, "PRAGMA user_version = 1");
  sqlite3_close(db);
  testing::Connect(current.string())->Close();  // the upgrade
  const auto t2 = std::chrono::steady_clock::now();
  auto seconds = [](auto d) { return std::chrono::duration<double>(d).count(); };
  std::fprintf(stderr, "%d records: laid out in %.1f s, aids added on first open in %.1f s\n",
               Records(), seconds(t1 - t0), seconds(t2 - t1));
  std::fprintf(stderr, "file size: today %.1f MB, new %.1f MB\n", fs::file_size(today) / 1e6,
               fs::file_size(current) / 1e6);
}

using QueryValues = std::vector<std::pair<std::string, std::string>>;

class RecordSite {
 public:
  explicit RecordSite(const std::string& layout) : host_((BenchDir() / layout).string()) {}

  // One whole request of the page with these query values.
  size_t Request(int class_number, int blocks, const QueryValues& query) {
    host_.NextRequest();
    host_.session->Set(kAdminKey, Variant("admin"));
    for (const auto& [name, value] : query) host_.request->query.Add(name, value);
    auto scope = host_.Bind();
    {
      auto page = std::dynamic_pointer_cast<Page>(
          CreateObjectByProgId("Brisvane.Class" + std::to_string(class_number)));
      std::vector<Variant> settings = {
          "Site", "/", "data/site.db", "", "data/keyword.db", 1, 1, kAdminKey, "", "", 0, "", ""};
      for (int n = 1; n <= blocks; ++n) {
        std::span<Variant> args;
        if (n == 1) args = settings;
        try {
          page->Invoke("InitFunction" + std::to_string(n), args);
        } catch (const ScriptError&) {
          break;
        }
      }
    }
    global::ClearLastPageObject();
    return host_.response->body.size();
  }

 private:
  testing::FakeHost host_;
};

// The pages' SQL through the raw API: the count when there is one, the
// list query, `skip` rows stepped over, then up to 20 rows read.
size_t RawPage(sqlite3* db, const std::string& count_sql, const std::string& list_sql, int skip) {
  size_t bytes = 0;
  sqlite3_stmt* st = nullptr;
  if (!count_sql.empty()) {
    sqlite3_prepare_v2(db, count_sql.c_str(), -1, &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW) bytes += static_cast<size_t>(sqlite3_column_int(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_prepare_v2(db, list_sql.c_str(), -1, &st, nullptr);
  int rc = sqlite3_step(st);
  for (int i = 0; i < skip && rc == SQLITE_ROW; ++i) rc = sqlite3_step(st);
  for (int i = 0; i < 20 && rc == SQLITE_ROW; ++i, rc = sqlite3_step(st)) {
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
      const unsigned char* text = sqlite3_column_text(st, c);
      bytes += std::string(text ? reinterpret_cast<const char*>(text) : "").size();
    }
  }
  sqlite3_finalize(st);
  return bytes;
}

struct Case {
  std::string name;
  int page_class;
  int blocks;
  QueryValues query;
  std::string count_sql;  // the raw peer's statements ("" for no count)
  std::string list_sql;
  int skip;
};

constexpr const char* kListColumns = "id,title,url,source,source_url,time";
constexpr const char* kSearchColumns = "id,title,content,url,source,source_url,time";

std::vector<Case> Cases() {
  const int n = Records();
  const std::string total = std::to_string(n);
  const std::string list_all = std::string("select ") + kListColumns + " from db order by id desc";
  const std::string list_top = list_all + " limit 20";
  const std::string count_all = "select count(*) as db_count from db";
  std::vector<Case> cases = {
      {"list_page_1", 30, 4, {}, count_all, list_top, 0},
      {"list_page_1_carried_total", 30, 4, {{"db_count", total}}, "", list_top, 0},
  };
  const int last = (n + 19) / 20;
  std::vector<int> pages;
  for (int page : {n / 40, std::min(32767, last), std::min(32768, last), last}) {
    if (std::find(pages.begin(), pages.end(), page) != pages.end()) continue;
    pages.push_back(page);
    cases.push_back({"list_page_" + std::to_string(page),
                     30,
                     4,
                     {{"page", std::to_string(page)}, {"db_count", total}},
                     "",
                     list_all,
                     (page - 1) * 20});
  }
  const struct {
    const char* name;
    const char* action;
    std::string keyword;
  } searches[] = {
      {"search_title_10_matches", "title", kMarker},
      {"search_title_no_match", "title", "不存在的词"},
      {"search_content_3_chars", "content", "o 77777 "},
      {"search_url_3_chars", "url", "/55555/"},
      {"search_title_2_chars_common", "title", "电影"},
      {"search_title_2_chars_rare", "title", "萨布"},
  };
  for (const auto& s : searches) {
    const std::string where = std::string("where ") + s.action + " like '%" + s.keyword + "%'";
    cases.push_back({s.name,
                     14,
                     5,
                     {{"action", s.action}, {"keyword", s.keyword}},
                     "select count(*) as db_count from db " + where,
                     std::string("select ") + kSearchColumns + " from db " + where +
                         " order by id desc limit 20",
                     0});
  }
  return cases;
}

void Register() {
  static RecordSite* today = new RecordSite("today");
  static RecordSite* current = new RecordSite("new");
  static sqlite3* raw = [] {
    sqlite3* db = nullptr;
    sqlite3_open_v2((BenchDir() / "new/data/site.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    return db;
  }();
  for (const Case& c : Cases()) {
    benchmark::RegisterBenchmark(("page/today/" + c.name).c_str(), [c](benchmark::State& state) {
      ado::UseFasterPlans(false);
      for (auto _ : state)
        benchmark::DoNotOptimize(today->Request(c.page_class, c.blocks, c.query));
      ado::UseFasterPlans(true);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("page/new/" + c.name).c_str(), [c](benchmark::State& state) {
      for (auto _ : state) {
        benchmark::DoNotOptimize(current->Request(c.page_class, c.blocks, c.query));
      }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("raw/" + c.name).c_str(), [c](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(RawPage(raw, c.count_sql, c.list_sql, c.skip));
    })->Unit(benchmark::kMillisecond);
  }
}

}  // namespace
}  // namespace brisvane

int main(int argc, char** argv) {
  brisvane::InstallComponent();
  brisvane::LayOutSites();
  brisvane::Register();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
