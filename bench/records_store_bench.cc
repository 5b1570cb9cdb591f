// Gathered records stored through the list run's own store (duplicate test,
// then Add), on files in the temporary folder:
//   today  the layout before the aids, each item its own write transaction
//          (one disk sync per item), as the run stored a page before
//   new    the current layout (its trigram indexes kept by triggers), a
//          result page's items in one transaction, a savepoint each
//   new_per_item  the current layout, each item its own transaction: the
//          write cost of the aids alone, beside "today"
// Each iteration stores `items` new records (500: one result page;
// 10,000: twenty such pages).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "component/component.h"
#include "gathering/run_store.h"
#include "platform/ado.h"
#include "runtime/global.h"
#include "runtime/object_factory.h"
#include "runtime/page.h"
#include "runtime/schema.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_database.h"

namespace brisvane {
namespace {

namespace fs = std::filesystem;

enum class Way { kToday, kNew, kNewPerItem };

class StoreSite {
 public:
  StoreSite() {
    InstallComponent();
    fs::create_directories(site_ + "/data");
    ado::CreateDatabaseFile(today_, SchemaTables(SchemaDatabase::kSite));
    testing::ExecSql(today_, "PRAGMA user_version = 1");  // no aids on open
    CreateDatabaseFile(current_, SchemaDatabase::kSite);
  }

  // Stores `items` new records the given way.
  void Store(Way way, int items) {
    auto scope = host_.Bind();
    {
      auto page = std::dynamic_pointer_cast<Page>(CreateObjectByProgId("Brisvane.Class54"));
      page->Prop("conn") = Variant(testing::Connect(way == Way::kToday ? today_ : current_));
      page->Prop("Url") = Variant("http://www.fixture.example/");
      page->Prop("web") = Variant("Fixture Site");
      auto store_page = [&](int first, int count) {
        for (int i = first; i < first + count; ++i) {
          gathering::GatheredItem item;
          item.title = "title " + std::to_string(next_ + i) + " 电影 预告";
          item.content = "description of video " + std::to_string(next_ + i) + " 的介绍文字";
          item.url = "www.v.example/video/" + std::to_string(next_ + i) + ".html";
          item.has_image = true;
          item.image = "img.v.example/" + std::to_string(next_ + i) + ".jpg";
          gathering::StoreGatheredItem(*page, item);
        }
      };
      for (int first = 0; first < items; first += 500) {
        const int count = std::min(500, items - first);
        if (way == Way::kNew) {
          gathering::StoreGatheredPage(*page, [&] { store_page(first, count); });
        } else {
          store_page(first, count);
        }
      }
      next_ += items;
      ObjectAs<ado::Connection>(page->Prop("conn"))->Close();
    }
    global::ClearLastPageObject();
  }

 private:
  testing::TempDir dir_;
  std::string site_ = dir_.path() + "/site";
  std::string today_ = site_ + "/data/today.db";
  std::string current_ = site_ + "/data/new.db";
  testing::FakeHost host_{site_};
  int next_ = 0;
};

StoreSite& Site() {
  static StoreSite* site = new StoreSite();
  return *site;
}

void BM_Store(benchmark::State& state, Way way) {
  for (auto _ : state) Site().Store(way, static_cast<int>(state.range(0)));
}
BENCHMARK_CAPTURE(BM_Store, today, Way::kToday)
    ->Arg(500)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Store, new, Way::kNew)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Store, new_per_item, Way::kNewPerItem)
    ->Arg(500)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisvane

BENCHMARK_MAIN();
