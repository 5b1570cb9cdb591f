#include "host/session_turns.h"

#include <utility>

namespace brisvane::host {

bool SessionTurns::Enter(Job job, size_t limit, const std::function<void(Job)>& start) {
  {
    std::lock_guard lock(mutex_);
    if (busy_) {
      if (waiting_.size() >= limit) return false;
      waiting_.push_back(std::move(job));
      return true;
    }
    busy_ = true;
  }
  start(std::move(job));
  return true;
}

SessionTurns::Job SessionTurns::Leave() {
  std::lock_guard lock(mutex_);
  if (waiting_.empty()) {
    busy_ = false;
    return {};
  }
  Job next = std::move(waiting_.front());
  waiting_.pop_front();
  return next;
}

size_t SessionTurns::waiting() const {
  std::lock_guard lock(mutex_);
  return waiting_.size();
}

}  // namespace brisvane::host
