// The regular-expression object: Global, IgnoreCase and Pattern settings,
// Execute giving the matches with their values. The engine is PCRE2 in UTF
// mode with JIT; every match runs under a match limit, so a hostile page
// cannot stall a request: reaching it is an ordinary error.
//
// Threads: one object belongs to one request's thread.
#ifndef BRISVANE_PLATFORM_REG_EXP_H_
#define BRISVANE_PLATFORM_REG_EXP_H_

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "values/object.h"
#include "values/variant.h"

namespace brisvane {

// The engine's bounds, named settings with defaults. The host passes its
// own through the objects it creates (platform/platform_objects.h).
struct RegExpLimits {
  uint32_t match_limit = 10'000'000;
  uint32_t depth_limit = 100'000;
};

// One match: its text and where it stands in the subject (0-based, in
// characters).
class RegExpMatch : public Object {
 public:
  RegExpMatch(std::string value, int32_t first_index, int32_t length)
      : value_(std::move(value)), first_index_(first_index), length_(length) {}
  std::string_view TypeName() const override { return "Match"; }
  const std::string& value() const { return value_; }
  int32_t first_index() const { return first_index_; }
  int32_t length() const { return length_; }

  // Late binding: Value (also the default value), FirstIndex, Length.
  Variant GetProperty(std::string_view name) override;
  bool HasDefaultValue() const override { return true; }
  Variant DefaultValue() override { return Variant(value_); }

 private:
  std::string value_;
  int32_t first_index_;
  int32_t length_;
};

class RegExpMatches : public Object {
 public:
  explicit RegExpMatches(std::vector<std::shared_ptr<RegExpMatch>> items)
      : items_(std::move(items)) {}
  std::string_view TypeName() const override { return "MatchCollection"; }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  // 0-based; raises Invalid procedure call outside.
  const std::shared_ptr<RegExpMatch>& Item(int32_t index) const;

  // Late binding: Count, Item(index) (also the default member).
  Variant Invoke(std::string_view name, std::span<Variant> args) override;

 private:
  std::vector<std::shared_ptr<RegExpMatch>> items_;
};

class RegExp : public Object {
 public:
  std::string_view TypeName() const override { return "RegExp"; }

  const std::string& pattern() const { return pattern_; }
  bool global() const { return global_; }
  bool ignore_case() const { return ignore_case_; }
  void SetPattern(std::string_view pattern) { pattern_ = std::string(pattern); }
  void SetGlobal(bool global) { global_ = global; }
  void SetIgnoreCase(bool ignore_case) { ignore_case_ = ignore_case; }
  // The bounds every Execute runs under.
  const RegExpLimits& limits() const { return limits_; }
  void SetLimits(const RegExpLimits& limits) { limits_ = limits; }

  // All matches (Global) or the first. Raises a platform error for a
  // pattern that does not compile and for a match that reaches the limits.
  std::shared_ptr<RegExpMatches> Execute(std::string_view subject) const;

  // Late binding: Execute; Pattern, Global, IgnoreCase (get and let).
  Variant Invoke(std::string_view name, std::span<Variant> args) override;
  Variant GetProperty(std::string_view name) override;
  void LetProperty(std::string_view name, const Variant& value) override;

 private:
  std::string pattern_;
  bool global_ = false;
  bool ignore_case_ = false;
  RegExpLimits limits_;
};

// Registers "VBScript.RegExp".
void RegisterRegExpObjects();

}  // namespace brisvane

#endif  // BRISVANE_PLATFORM_REG_EXP_H_
