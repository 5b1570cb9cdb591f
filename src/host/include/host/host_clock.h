// The clock the host measures idle sessions, failed-login windows and page
// time by: the steady clock, unless a test hands its own through the host's
// options, so that a time-out passes without waiting for it.
#ifndef BRISVANE_HOST_HOST_CLOCK_H_
#define BRISVANE_HOST_HOST_CLOCK_H_

#include <chrono>
#include <functional>

namespace brisvane::host {

using HostClock = std::function<std::chrono::steady_clock::time_point()>;

// `clock`, or the steady clock when it is empty.
inline HostClock SteadyClockUnless(HostClock clock) {
  if (clock) return clock;
  return [] { return std::chrono::steady_clock::now(); };
}

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_HOST_CLOCK_H_
