// A fetched page prepared for the list cutter's many searches: its
// characters decoded once, with a case-folded copy, so that each search
// and cut costs no more than the stretch it looks at. Positions are
// 1-based and count characters.
#ifndef BRISVANE_PAGES_GATHERING_RUN_PAGE_TEXT_H_
#define BRISVANE_PAGES_GATHERING_RUN_PAGE_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace brisvane::gathering {

class PageText {
 public:
  explicit PageText(std::string_view utf8);

  size_t Length() const { return chars_.size(); }

  // The position of `needle` at or after `start`, 0 when there is none. An
  // empty needle is found at `start` itself while that lies within the
  // text. Letters compare without regard to case unless `exact_case`.
  size_t Find(std::string_view needle, size_t start, bool exact_case = false) const;

  // `length` characters from `start`; a negative length raises Invalid
  // procedure call, as the cut of a start marker without its end does.
  std::string Cut(size_t start, int64_t length) const;

 private:
  std::u32string chars_;
  std::u32string folded_;
};

}  // namespace brisvane::gathering

#endif  // BRISVANE_PAGES_GATHERING_RUN_PAGE_TEXT_H_
