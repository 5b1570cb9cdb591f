// The record list and search pages on a large table: the first page (a
// "top 20" read), a deep page (the whole list streamed and skipped with
// Move), and a search that counts and filters every row.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "component/component.h"
#include "runtime/global.h"
#include "runtime/object_factory.h"
#include "runtime/page.h"
#include "runtime/script_error.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_database.h"

namespace brisvane {
namespace {

constexpr int kRecords = 100000;
constexpr const char* kAdminKey = "Brisvane_Admin";

class RecordSite {
 public:
  RecordSite() {
    InstallComponent();
    const std::string db = testing::MakeDatabase(site_, "data/site.db", SchemaDatabase::kSite);
    testing::ExecSql(db,
                     "insert into db (title, content, url, source, source_url, time) "
                     "select 'title ' || x, 'description ' || x, 'www.v.com/' || x, 'Src', "
                     "'src.com', '2026-12-08 09:05:03' from (with recursive c(x) as "
                     "(select 1 union all select x + 1 from c where x < " +
                         std::to_string(kRecords) + ") select x from c)");
  }

  // One request of the page with these query values; the body's size.
  size_t Request(int class_number, int blocks,
                 const std::vector<std::pair<std::string, std::string>>& query) {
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
  testing::TempDir dir_;
  std::string site_ = dir_.path() + "/site";
  testing::FakeHost host_{site_};
};

RecordSite& Site() {
  static RecordSite* site = new RecordSite();
  return *site;
}

void BM_RecordListFirstPage(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Site().Request(30, 4, {}));
}
BENCHMARK(BM_RecordListFirstPage)->Unit(benchmark::kMillisecond);

void BM_RecordListFirstPageWithCarriedTotal(benchmark::State& state) {
  const std::string total = std::to_string(kRecords);
  for (auto _ : state) benchmark::DoNotOptimize(Site().Request(30, 4, {{"db_count", total}}));
}
BENCHMARK(BM_RecordListFirstPageWithCarriedTotal)->Unit(benchmark::kMillisecond);

void BM_RecordListDeepPage(benchmark::State& state) {
  const std::string total = std::to_string(kRecords);
  const std::string page = std::to_string(kRecords / 20 / 2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Site().Request(30, 4, {{"page", page}, {"db_count", total}}));
  }
}
BENCHMARK(BM_RecordListDeepPage)->Unit(benchmark::kMillisecond);

void BM_RecordSearchByTitle(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        Site().Request(14, 5, {{"action", "title"}, {"keyword", "title 9999"}}));
  }
}
BENCHMARK(BM_RecordSearchByTitle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisvane

BENCHMARK_MAIN();
