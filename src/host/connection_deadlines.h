// Deadlines for slow clients. libmicrohttpd's own time-out restarts with
// every byte received, so a client that trickles a header line now and
// then would hold its connection for hours; here each connection has a
// deadline for the whole request line and headers (counted from its opening
// or the end of its previous request) and one for the whole body, however
// often bytes arrive. A watcher thread shuts down the sockets of the
// connections past their deadline; the server then closes them itself.
#ifndef BRISVANE_HOST_CONNECTION_DEADLINES_H_
#define BRISVANE_HOST_CONNECTION_DEADLINES_H_

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace brisvane::host {

class ConnectionDeadlines {
 public:
  using Clock = std::chrono::steady_clock;

  // One connection's socket and the time it must reach its next step by.
  struct Watch {
    int fd = -1;
    std::atomic<int64_t> due{0};  // Clock ticks; 0 while nothing is awaited
  };

  ConnectionDeadlines(std::chrono::seconds headers, std::chrono::seconds body);
  ~ConnectionDeadlines();  // stops the watcher
  ConnectionDeadlines(const ConnectionDeadlines&) = delete;
  ConnectionDeadlines& operator=(const ConnectionDeadlines&) = delete;

  // A connection just opened: its request headers are awaited. Untrack it
  // before its socket is closed.
  Watch* Track(int fd);
  void Untrack(Watch* watch);

  // The steps of a request on a watched connection (null: ignored).
  void AwaitHeaders(Watch* w) const { SetDue(w, headers_); }
  void AwaitBody(Watch* w) const { SetDue(w, body_); }
  static void AwaitNothing(Watch* w);  // the request is whole; a page may run

 private:
  static void SetDue(Watch* w, std::chrono::seconds from_now);
  void WatchLoop();
  void ShutDownOverdue();

  const std::chrono::seconds headers_;
  const std::chrono::seconds body_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::unordered_set<Watch*> watches_;
  std::thread watcher_;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_CONNECTION_DEADLINES_H_
