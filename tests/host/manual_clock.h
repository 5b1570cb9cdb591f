// A clock that moves only when a test says so, handed to the host through
// its options (or to a store it makes) in place of the steady clock.
#ifndef BRISVANE_TESTS_HOST_MANUAL_CLOCK_H_
#define BRISVANE_TESTS_HOST_MANUAL_CLOCK_H_

#include <chrono>
#include <memory>
#include <mutex>

#include "host/host_clock.h"

namespace brisvane::testing {

class ManualClock {
 public:
  // The clock to hand over; copies read the same time. Safe from any thread.
  host::HostClock Clock() const {
    return [state = state_] {
      std::lock_guard lock(state->mutex);
      return state->now;
    };
  }
  void Advance(std::chrono::steady_clock::duration by) {
    std::lock_guard lock(state_->mutex);
    state_->now += by;
  }

 private:
  struct State {
    std::mutex mutex;
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_HOST_MANUAL_CLOCK_H_
