#include "host/login_throttle.h"

#include "values/text.h"

namespace brisvane::host {

using TimePoint = std::chrono::steady_clock::time_point;

std::string ThrottleNameKey(std::string_view name) { return text::LCase(name); }

LoginThrottleTable::LoginThrottleTable(const LoginThrottleLimits& limits, Clock clock)
    : limits_(limits), clock_(SteadyClockUnless(std::move(clock))) {}

bool LoginThrottleTable::Blocked(const Table& table, std::string_view key, TimePoint now) const {
  const auto it = table.find(key);
  if (it == table.end()) return false;
  return it->second.failures >= limits_.max_failures &&
         now - it->second.window_start < limits_.window;
}

bool LoginThrottleTable::Refuses(std::string_view address, std::string_view name) {
  const TimePoint now = clock_();
  std::lock_guard lock(mutex_);
  return Blocked(addresses_, address, now) || Blocked(names_, ThrottleNameKey(name), now);
}

void LoginThrottleTable::Add(Table* table, std::string_view key, TimePoint now) {
  auto it = table->find(key);
  if (it == table->end()) {
    if (table->size() >= limits_.max_entries) Forget(table, now);
    if (table->size() >= limits_.max_entries) return;
    it = table->emplace(std::string(key), Count{now, 0}).first;
  } else if (now - it->second.window_start >= limits_.window) {
    it->second = Count{now, 0};
  }
  ++it->second.failures;
}

// Makes room in a full table: every count whose window has passed goes;
// when none has, the count with the fewest failures (the oldest of those)
// goes, so a flood of new names or addresses cannot wash out the counts
// that are close to their bound.
void LoginThrottleTable::Forget(Table* table, TimePoint now) {
  std::erase_if(
      *table, [&](const auto& entry) { return now - entry.second.window_start >= limits_.window; });
  if (table->size() < limits_.max_entries || table->empty()) return;
  auto weakest = table->begin();
  for (auto it = table->begin(); it != table->end(); ++it) {
    const bool fewer = it->second.failures < weakest->second.failures;
    const bool older = it->second.failures == weakest->second.failures &&
                       it->second.window_start < weakest->second.window_start;
    if (fewer || older) weakest = it;
  }
  table->erase(weakest);
}

void LoginThrottleTable::CountFailure(std::string_view address, std::string_view name) {
  const TimePoint now = clock_();
  std::lock_guard lock(mutex_);
  Add(&addresses_, address, now);
  Add(&names_, ThrottleNameKey(name), now);
}

void LoginThrottleTable::CountSuccess(std::string_view name) {
  std::lock_guard lock(mutex_);
  const auto it = names_.find(ThrottleNameKey(name));
  if (it != names_.end()) names_.erase(it);
}

size_t LoginThrottleTable::Size() const {
  std::lock_guard lock(mutex_);
  return addresses_.size() + names_.size();
}

}  // namespace brisvane::host
