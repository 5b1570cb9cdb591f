// Sessions kept in the host's memory, keyed by a cookie holding 128 random
// bits. A session is served one request at a time: a request holds its
// session's lock from the first line of its page to the last.
#ifndef BRISVANE_HOST_SESSION_STORE_H_
#define BRISVANE_HOST_SESSION_STORE_H_

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/host_clock.h"
#include "runtime/variant.h"

namespace brisvane::host {

inline constexpr std::string_view kSessionCookieName = "BrisvaneSession";

// One browser's session. Values and the code page are only touched by the
// request that holds `serve_lock`.
struct SessionData {
  explicit SessionData(std::string session_id, int default_code_page)
      : id(std::move(session_id)), code_page(default_code_page) {}

  const std::string id;
  std::mutex serve_lock;
  std::map<std::string, Variant> values;  // keys in lower case
  int code_page;
  bool abandoned = false;
  bool renew_id = false;  // the page asked for a new id
};

class SessionStore {
 public:
  using Clock = std::chrono::steady_clock;

  // `clock` is the steady clock unless a test passes its own.
  SessionStore(std::chrono::seconds idle_timeout, size_t max_sessions, int default_code_page,
               HostClock clock = {});

  // The live session of a cookie value; nullptr when unknown or expired.
  // Marks it used now.
  std::shared_ptr<SessionData> Find(std::string_view cookie_value);
  // A new session with a fresh random id.
  std::shared_ptr<SessionData> Create();
  // The same values and code page under a fresh id; the old id is
  // forgotten, so a request still carrying it finds no session.
  std::shared_ptr<SessionData> Renew(const std::shared_ptr<SessionData>& session);
  // Forgets an abandoned session; its next request starts a new one.
  void Remove(const std::string& id);

  // Drops every session idle longer than the time-out. Find and Create
  // also sweep, at most once per minute.
  void Sweep();
  size_t size() const;

  // The Set-Cookie value for a session.
  static std::string CookieHeader(const SessionData& session);

 private:
  struct Entry {
    std::shared_ptr<SessionData> data;
    Clock::time_point last_used;
  };
  Clock::time_point NowLocked() const { return clock_(); }
  void SweepLocked(Clock::time_point now);
  void EvictOldestLocked();

  const std::chrono::seconds idle_timeout_;
  const size_t max_sessions_;
  const int default_code_page_;
  const HostClock clock_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Entry> sessions_;
  Clock::time_point last_sweep_;
};

// 128 random bits from the kernel as 32 lower-case hexadecimal digits.
std::string RandomSessionId();

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_SESSION_STORE_H_
