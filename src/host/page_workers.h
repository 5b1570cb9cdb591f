// The page workers: a bounded pool of threads apart from the server's
// connection threads, on which host pages run. A connection whose request
// runs a page is suspended meanwhile, so its connection thread goes on
// reading other requests and serving static files, and a slow page (a
// stalled remote site) delays nothing but its own session.
#ifndef BRISVANE_HOST_PAGE_WORKERS_H_
#define BRISVANE_HOST_PAGE_WORKERS_H_

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "host/session_store.h"

namespace brisvane::host {

class PageWorkers {
 public:
  using Job = std::function<void()>;

  // `workers` threads (0: one per core); at most `queue_limit` requests of
  // one session wait behind the one that runs.
  PageWorkers(unsigned workers, size_t queue_limit);
  ~PageWorkers();  // runs what was handed over, then joins the threads
  PageWorkers(const PageWorkers&) = delete;
  PageWorkers& operator=(const PageWorkers&) = delete;

  // Runs `job` on a worker in the session's turn. False, running nothing,
  // when the session's queue is full.
  bool Run(const std::shared_ptr<SessionData>& session, Job job);

  unsigned size() const { return static_cast<unsigned>(threads_.size()); }

 private:
  void Submit(Job job);
  // `job` in the session's turn, then the turn passes to the next one.
  Job InTurn(std::shared_ptr<SessionData> session, Job job);
  void Work();

  const size_t queue_limit_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Job> jobs_;  // at most one per session: the one whose turn it is
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_PAGE_WORKERS_H_
