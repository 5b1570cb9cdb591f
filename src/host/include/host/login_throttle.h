// The host's count of failed logins, per client address and per account
// name, in memory: past a bound of failures within a window, attempts from
// that address or for that name are refused until the window has passed.
//
// Threads: every method takes the table's lock.
#ifndef BRISVANE_HOST_LOGIN_THROTTLE_H_
#define BRISVANE_HOST_LOGIN_THROTTLE_H_

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "frame/host_objects.h"
#include "host/host_clock.h"

namespace brisvane::host {

struct LoginThrottleLimits {
  unsigned max_failures = 10;
  std::chrono::seconds window{600};
  // Counts kept per kind (addresses, names) at most; beyond it the least
  // telling count goes (see Forget).
  size_t max_entries = 10000;
};

class LoginThrottleTable : public LoginThrottle {
 public:
  using Clock = HostClock;
  // `clock` is the steady clock unless a test passes its own.
  explicit LoginThrottleTable(const LoginThrottleLimits& limits, Clock clock = {});

  bool Refuses(std::string_view address, std::string_view name) override;
  void CountFailure(std::string_view address, std::string_view name) override;
  void CountSuccess(std::string_view name) override;

  // The counts held (both kinds), for tests of the bound.
  size_t Size() const;

 private:
  struct Count {
    std::chrono::steady_clock::time_point window_start;
    unsigned failures = 0;
  };
  using Table = std::map<std::string, Count, std::less<>>;

  bool Blocked(const Table& table, std::string_view key,
               std::chrono::steady_clock::time_point now) const;
  void Add(Table* table, std::string_view key, std::chrono::steady_clock::time_point now);
  void Forget(Table* table, std::chrono::steady_clock::time_point now);

  const LoginThrottleLimits limits_;
  const Clock clock_;
  mutable std::mutex mutex_;
  Table addresses_;
  Table names_;
};

// Account names compare without regard to letter case, as the lookup does.
std::string ThrottleNameKey(std::string_view name);

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_LOGIN_THROTTLE_H_
