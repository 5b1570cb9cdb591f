// The requests of one session run one at a time and in the order they
// came, as the server-page host serves them; a request waiting for its turn
// is a job kept here, holding no thread, until the one before it ends.
#ifndef BRISVANE_HOST_SESSION_TURNS_H_
#define BRISVANE_HOST_SESSION_TURNS_H_

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>

namespace brisvane::host {

class SessionTurns {
 public:
  using Job = std::function<void()>;

  // Hands `job` to `start` now when no request of the session runs, or
  // keeps it for its turn. False, keeping nothing, when `limit` jobs wait
  // already.
  bool Enter(Job job, size_t limit, const std::function<void(Job)>& start);
  // Called when the running job has ended: the next waiting job, which now
  // has the turn, or an empty job when none waits.
  Job Leave();
  size_t waiting() const;  // jobs waiting for their turn

 private:
  mutable std::mutex mutex_;
  std::list<Job> waiting_;  // allocates nothing while empty, as it mostly is
  bool busy_ = false;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_SESSION_TURNS_H_
