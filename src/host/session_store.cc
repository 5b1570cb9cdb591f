#include "host/session_store.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace brisvane::host {
namespace {

constexpr std::chrono::seconds kSweepInterval{60};

void FillRandom(unsigned char* buf, size_t n) {
  size_t got = 0;
  while (got < n) {
    const ssize_t r = getrandom(buf + got, n - got, 0);
    if (r < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("getrandom failed");
    }
    got += static_cast<size_t>(r);
  }
}

bool LooksLikeId(std::string_view s) {
  if (s.size() != 32) return false;
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

std::string RandomSessionId() {
  static const char kHex[] = "0123456789abcdef";
  unsigned char bytes[16];
  FillRandom(bytes, sizeof bytes);
  std::string id;
  for (unsigned char b : bytes) {
    id += kHex[b >> 4];
    id += kHex[b & 15];
  }
  return id;
}

SessionStore::SessionStore(std::chrono::seconds idle_timeout, size_t max_sessions,
                           int default_code_page, HostClock clock)
    : idle_timeout_(idle_timeout),
      max_sessions_(max_sessions == 0 ? 1 : max_sessions),
      default_code_page_(default_code_page),
      clock_(SteadyClockUnless(std::move(clock))),
      last_sweep_(clock_()) {}

std::shared_ptr<SessionData> SessionStore::Find(std::string_view cookie_value) {
  if (!LooksLikeId(cookie_value)) return nullptr;
  std::lock_guard lock(mutex_);
  const auto now = NowLocked();
  if (now - last_sweep_ >= kSweepInterval) SweepLocked(now);
  auto it = sessions_.find(std::string(cookie_value));
  if (it == sessions_.end()) return nullptr;
  if (now - it->second.last_used > idle_timeout_) {
    sessions_.erase(it);
    return nullptr;
  }
  it->second.last_used = now;
  return it->second.data;
}

std::shared_ptr<SessionData> SessionStore::Renew(const std::shared_ptr<SessionData>& session) {
  auto data = std::make_shared<SessionData>(RandomSessionId(), session->code_page);
  data->values = std::move(session->values);
  session->values.clear();
  std::lock_guard lock(mutex_);
  sessions_.erase(session->id);
  sessions_[data->id] = Entry{data, NowLocked()};
  return data;
}

std::shared_ptr<SessionData> SessionStore::Create() {
  auto data = std::make_shared<SessionData>(RandomSessionId(), default_code_page_);
  std::lock_guard lock(mutex_);
  const auto now = NowLocked();
  if (now - last_sweep_ >= kSweepInterval || sessions_.size() >= max_sessions_) {
    SweepLocked(now);
  }
  while (sessions_.size() >= max_sessions_) EvictOldestLocked();
  sessions_[data->id] = Entry{data, now};
  return data;
}

void SessionStore::Remove(const std::string& id) {
  std::lock_guard lock(mutex_);
  sessions_.erase(id);
}

void SessionStore::Sweep() {
  std::lock_guard lock(mutex_);
  SweepLocked(NowLocked());
}

size_t SessionStore::size() const {
  std::lock_guard lock(mutex_);
  return sessions_.size();
}

void SessionStore::SweepLocked(Clock::time_point now) {
  last_sweep_ = now;
  for (auto it = sessions_.begin(); it != sessions_.end();) {
    if (now - it->second.last_used > idle_timeout_) {
      it = sessions_.erase(it);
    } else {
      ++it;
    }
  }
}

void SessionStore::EvictOldestLocked() {
  auto oldest = sessions_.begin();
  for (auto it = sessions_.begin(); it != sessions_.end(); ++it) {
    if (it->second.last_used < oldest->second.last_used) oldest = it;
  }
  if (oldest != sessions_.end()) sessions_.erase(oldest);
}

std::string SessionStore::CookieHeader(const SessionData& session) {
  return std::string(kSessionCookieName) + "=" + session.id + "; Path=/; HttpOnly; SameSite=Strict";
}

}  // namespace brisvane::host
