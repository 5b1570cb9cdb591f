// The gatherers' text cutting on result pages of realistic and large size:
//   ListItems   the list gatherer's item loop over a page of `items` item
//               blocks (about 800 characters each, Chinese and ASCII mixed),
//               every field cut and cleaned as a run page does
//   GetText     the ID gatherer's regular-expression cut on a page of
//               `kilobytes` KB whose title stands at the end
#include <benchmark/benchmark.h>

#include <string>

#include "component/component.h"
#include "frame/page.h"
#include "gathering/run_list_items.h"

namespace brisvane {
namespace {

std::string ItemBlock(int n) {
  std::string block = "<div class=item><img src=\"http://img.example.com/thumb/" +
                      std::to_string(n) + ".jpg\"><a href='http://v.example.com/play/" +
                      std::to_string(n) + ".html'><span class=t>电影片名 Movie Title " +
                      std::to_string(n) + "</span></a><p>";
  while (block.size() < 700) block += "这是一段视频简介 a short description of the video. ";
  return block + "</p></div>\n";
}

void SetListRule(Page& page) {
  const std::pair<const char*, const char*> values[] = {{"Cyc_Border", "<div class=item>"},
                                                        {"Cyc_Border_SN", "1"},
                                                        {"Image_Start", "<img src=\"http://"},
                                                        {"Image_End", "\">"},
                                                        {"Url_Start", "<a href='"},
                                                        {"Url_End", "'>"},
                                                        {"Title_Start", "<span class=t>"},
                                                        {"Title_End", "</span>"},
                                                        {"Title_Filtration", "movie,电影"},
                                                        {"Content_Start", "<p>"},
                                                        {"Content_End", "</p>"},
                                                        {"V_Url", ""},
                                                        {"Url_Filtration", ""},
                                                        {"Content_Filtration", ""}};
  for (const auto& [name, value] : values) page.Prop(name) = Variant(value);
}

void ListItems(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  auto page = Page::Create(*FindClass(ComponentClasses(), 37));
  SetListRule(*page);
  std::string html = "<html><body>";
  for (int n = 0; n < items; ++n) html += ItemBlock(n);
  page->Prop("Html") = Variant(html + "</body></html>");
  int cut = 0;
  for (auto _ : state) {
    cut = 0;
    gathering::CutListItems(*page, [&cut] { ++cut; });
  }
  if (cut != items) state.SkipWithError("wrong number of items");
  state.counters["page_kb"] = static_cast<double>(html.size()) / 1024;
  state.counters["items"] = cut;
}
BENCHMARK(ListItems)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void GetText(benchmark::State& state) {
  auto page = Page::Create(*FindClass(ComponentClasses(), 43));
  std::string html = "<html><body>";
  const size_t size = static_cast<size_t>(state.range(0)) * 1024;
  for (int n = 0; html.size() < size; ++n) html += ItemBlock(n);
  html += "<h1 class=title>The Title</h1></body></html>";
  std::vector<Variant> args = {Variant(html), Variant("<h1 class=title>"), Variant("</h1>")};
  for (auto _ : state) {
    std::vector<Variant> call = args;
    benchmark::DoNotOptimize(page->Invoke("GetText", call));
  }
}
BENCHMARK(GetText)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisvane

BENCHMARK_MAIN();
