#include "connection_deadlines.h"

#include <sys/socket.h>

namespace brisvane::host {
namespace {

// How often the watcher looks; a connection is cut at most this late.
constexpr std::chrono::milliseconds kWatchInterval{500};

int64_t Ticks(ConnectionDeadlines::Clock::time_point t) { return t.time_since_epoch().count(); }

}  // namespace

ConnectionDeadlines::ConnectionDeadlines(std::chrono::seconds headers, std::chrono::seconds body)
    : headers_(headers), body_(body), watcher_([this] { WatchLoop(); }) {}

ConnectionDeadlines::~ConnectionDeadlines() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  watcher_.join();
  for (Watch* w : watches_) delete w;
}

ConnectionDeadlines::Watch* ConnectionDeadlines::Track(int fd) {
  auto* w = new Watch;
  w->fd = fd;
  AwaitHeaders(w);
  std::lock_guard lock(mutex_);
  watches_.insert(w);
  return w;
}

void ConnectionDeadlines::Untrack(Watch* watch) {
  if (!watch) return;
  {
    // Under the lock: the watcher never shuts down a socket after this.
    std::lock_guard lock(mutex_);
    watches_.erase(watch);
  }
  delete watch;
}

void ConnectionDeadlines::SetDue(Watch* w, std::chrono::seconds from_now) {
  if (w) w->due.store(Ticks(Clock::now() + from_now), std::memory_order_relaxed);
}

void ConnectionDeadlines::AwaitNothing(Watch* w) {
  if (w) w->due.store(0, std::memory_order_relaxed);
}

void ConnectionDeadlines::WatchLoop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, kWatchInterval);
    if (!stopping_) ShutDownOverdue();
  }
}

void ConnectionDeadlines::ShutDownOverdue() {
  const int64_t now = Ticks(Clock::now());
  for (Watch* w : watches_) {
    const int64_t due = w->due.load(std::memory_order_relaxed);
    if (due == 0 || due > now) continue;
    w->due.store(0, std::memory_order_relaxed);
    // The socket stays open (the server closes it): no descriptor is
    // closed behind the server's back, only the connection ended.
    shutdown(w->fd, SHUT_RDWR);
  }
}

}  // namespace brisvane::host
