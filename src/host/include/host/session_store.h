// Sessions kept in the host's memory, keyed by a cookie holding 128 random
// bits. Every operation of the store takes constant time under its lock:
// the sessions sit in two least-recently-used lists beside the id index,
// one for sessions that renewed their id (the login does) and one for the
// anonymous rest, so a flood of anonymous sessions evicts only its own kind
// and never logs anybody out. Expired sessions are swept from the cold end
// of each list a few at a time.
#ifndef BRISVANE_HOST_SESSION_STORE_H_
#define BRISVANE_HOST_SESSION_STORE_H_

#include <chrono>
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/host_clock.h"
#include "host/session_turns.h"
#include "values/variant.h"

namespace brisvane::host {

inline constexpr std::string_view kSessionCookieName = "BrisvaneSession";

// One browser's session. Values and the code page are only touched by the
// request whose turn it is (see `turns`).
struct SessionData {
  explicit SessionData(std::string session_id, int default_code_page)
      : id(std::move(session_id)), code_page(default_code_page) {}

  const std::string id;
  SessionTurns turns;                     // the session's requests, one at a time, in order
  std::map<std::string, Variant> values;  // keys in lower case
  int code_page;
  bool abandoned = false;
  bool renew_id = false;  // the page asked for a new id
};

class SessionStore {
 public:
  using Clock = std::chrono::steady_clock;

  // At most `max_sessions` in all, of which at most `max_anonymous` have
  // never renewed their id (0 or more than the total: the total).
  SessionStore(std::chrono::seconds idle_timeout, size_t max_sessions, int default_code_page,
               size_t max_anonymous = 0, HostClock clock = {});

  // The live session of a cookie value; nullptr when unknown or expired.
  // Marks it used now.
  std::shared_ptr<SessionData> Find(std::string_view cookie_value);
  // A new anonymous session with a fresh random id.
  std::shared_ptr<SessionData> Create();
  // The same values and code page under a fresh id; the old id is
  // forgotten, so a request still carrying it finds no session. The new
  // session is no longer anonymous.
  std::shared_ptr<SessionData> Renew(const std::shared_ptr<SessionData>& session);
  // Forgets an abandoned session; its next request starts a new one.
  void Remove(const std::string& id);

  // Drops every session idle longer than the time-out. Find and Create
  // also sweep, a few sessions at a time.
  void Sweep();
  size_t size() const;
  size_t anonymous_size() const;

  // The Set-Cookie value for a session.
  static std::string CookieHeader(const SessionData& session);

 private:
  struct Entry {
    Entry(std::shared_ptr<SessionData> d, Clock::time_point t, bool r)
        : data(std::move(d)), last_used(t), renewed(r) {
      data->id.copy(id, sizeof id);
    }
    // The id kept here too, so that the index and eviction read only the
    // entry, not the session data far away in memory.
    std::string_view key() const { return std::string_view(id, sizeof id); }

    std::shared_ptr<SessionData> data;
    Clock::time_point last_used;
    bool renewed = false;
    char id[32];
    std::unordered_map<std::string_view, std::list<Entry>::iterator>::iterator slot;
  };
  using Lru = std::list<Entry>;  // most recently used first
  using Index = std::unordered_map<std::string_view, Lru::iterator>;

  Clock::time_point NowLocked() const { return clock_(); }
  Lru& ListOf(bool renewed) { return renewed ? renewed_ : anonymous_; }
  void InsertLocked(std::shared_ptr<SessionData> data, bool renewed, Clock::time_point now);
  void EraseLocked(Lru::iterator entry);
  // Drops expired sessions from the cold ends, at most `budget` of them.
  void SweepLocked(Clock::time_point now, size_t budget);
  void MakeRoomLocked();

  const std::chrono::seconds idle_timeout_;
  const size_t max_sessions_;
  const size_t max_anonymous_;
  const int default_code_page_;
  const HostClock clock_;
  mutable std::mutex mutex_;
  Lru anonymous_;
  Lru renewed_;
  // Keys view the ids held by the entries.
  Index index_;
};

// 128 random bits from the kernel as 32 lower-case hexadecimal digits.
std::string RandomSessionId();

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_SESSION_STORE_H_
