// The session store at its bound: a new anonymous session (evicting the
// least recently used anonymous one) and the lookup of a logged-in
// session, with 100 and with 100,000 sessions kept.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "host/session_store.h"

namespace brisvane::host {
namespace {

// A full store of `size` sessions, of which `logged_in` renewed their id.
std::unique_ptr<SessionStore> FullStore(size_t size, std::vector<std::string>* logged_in) {
  auto store = std::make_unique<SessionStore>(std::chrono::seconds(1200), size, 936, size - 10);
  for (int i = 0; i < 10; ++i) logged_in->push_back(store->Renew(store->Create())->id);
  while (store->size() < size) store->Create();
  return store;
}

void NewSessionAtTheBound(benchmark::State& state) {
  std::vector<std::string> logged_in;
  auto store = FullStore(static_cast<size_t>(state.range(0)), &logged_in);
  for (auto _ : state) benchmark::DoNotOptimize(store->Create());
  state.counters["sessions"] = static_cast<double>(store->size());
}
BENCHMARK(NewSessionAtTheBound)->Arg(100)->Arg(100000);

void FindALoggedInSession(benchmark::State& state) {
  std::vector<std::string> logged_in;
  auto store = FullStore(static_cast<size_t>(state.range(0)), &logged_in);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store->Find(logged_in[i++ % logged_in.size()]));
}
BENCHMARK(FindALoggedInSession)->Arg(100)->Arg(100000);

}  // namespace
}  // namespace brisvane::host

BENCHMARK_MAIN();
