#include "host/session_store.h"

#include <sys/random.h>

#include <cerrno>
#include <iterator>
#include <stdexcept>

namespace brisvane::host {
namespace {

// Expired sessions dropped per call of Find or Create, from each list.
constexpr size_t kSweepStep = 4;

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
                           int default_code_page, size_t max_anonymous)
    : idle_timeout_(idle_timeout),
      max_sessions_(max_sessions == 0 ? 1 : max_sessions),
      max_anonymous_(max_anonymous == 0 || max_anonymous > max_sessions_ ? max_sessions_
                                                                         : max_anonymous),
      default_code_page_(default_code_page) {
  // Growing the index rehashes every entry at once; sized up front, no
  // request pays for that.
  index_.reserve(max_sessions_ + 1);
}

std::shared_ptr<SessionData> SessionStore::Find(std::string_view cookie_value) {
  if (!LooksLikeId(cookie_value)) return nullptr;
  std::lock_guard lock(mutex_);
  const auto now = NowLocked();
  SweepLocked(now, kSweepStep);
  auto it = index_.find(cookie_value);
  if (it == index_.end()) return nullptr;
  const Lru::iterator entry = it->second;
  if (now - entry->last_used > idle_timeout_) {
    EraseLocked(entry);
    return nullptr;
  }
  entry->last_used = now;
  Lru& list = ListOf(entry->renewed);
  list.splice(list.begin(), list, entry);
  return entry->data;
}

std::shared_ptr<SessionData> SessionStore::Renew(const std::shared_ptr<SessionData>& session) {
  auto data = std::make_shared<SessionData>(RandomSessionId(), session->code_page);
  data->values = std::move(session->values);
  session->values.clear();
  std::lock_guard lock(mutex_);
  auto it = index_.find(session->id);
  if (it != index_.end()) EraseLocked(it->second);
  InsertLocked(data, true, NowLocked());
  return data;
}

std::shared_ptr<SessionData> SessionStore::Create() {
  auto data = std::make_shared<SessionData>(RandomSessionId(), default_code_page_);
  std::lock_guard lock(mutex_);
  InsertLocked(data, false, NowLocked());
  return data;
}

void SessionStore::Remove(const std::string& id) {
  std::lock_guard lock(mutex_);
  auto it = index_.find(id);
  if (it != index_.end()) EraseLocked(it->second);
}

void SessionStore::Sweep() {
  std::lock_guard lock(mutex_);
  SweepLocked(NowLocked(), index_.size());
}

size_t SessionStore::size() const {
  std::lock_guard lock(mutex_);
  return index_.size();
}

size_t SessionStore::anonymous_size() const {
  std::lock_guard lock(mutex_);
  return anonymous_.size();
}

void SessionStore::InsertLocked(std::shared_ptr<SessionData> data, bool renewed,
                                Clock::time_point now) {
  SweepLocked(now, kSweepStep);
  if (!renewed) {
    while (!anonymous_.empty() && anonymous_.size() >= max_anonymous_) {
      EraseLocked(std::prev(anonymous_.end()));
    }
  }
  MakeRoomLocked();
  Lru& list = ListOf(renewed);
  list.push_front(Entry(std::move(data), now, renewed));
  list.front().slot = index_.emplace(list.front().key(), list.begin()).first;
}

void SessionStore::EraseLocked(Lru::iterator entry) {
  // By its slot: no second lookup. The index keeps its slots, as it never
  // grows past the size it was given (no rehash).
  index_.erase(entry->slot);  // before the entry: its key views the entry's id
  ListOf(entry->renewed).erase(entry);
}

// Anonymous sessions go first; a renewed one only when no anonymous is left.
void SessionStore::MakeRoomLocked() {
  while (index_.size() >= max_sessions_) {
    Lru& victims = anonymous_.empty() ? renewed_ : anonymous_;
    EraseLocked(std::prev(victims.end()));
  }
}

void SessionStore::SweepLocked(Clock::time_point now, size_t budget) {
  for (Lru* list : {&anonymous_, &renewed_}) {
    for (size_t n = 0; n < budget && !list->empty(); ++n) {
      if (now - list->back().last_used <= idle_timeout_) break;
      EraseLocked(std::prev(list->end()));
    }
  }
}

std::string SessionStore::CookieHeader(const SessionData& session) {
  return std::string(kSessionCookieName) + "=" + session.id + "; Path=/; HttpOnly; SameSite=Strict";
}

void SessionStore::AdvanceClockForTesting(std::chrono::seconds by) {
  std::lock_guard lock(mutex_);
  skew_ += by;
}

}  // namespace brisvane::host
