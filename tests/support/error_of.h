// The error a piece of script-facing code raises, as a number to compare.
#ifndef BRISVANE_TESTS_SUPPORT_ERROR_OF_H_
#define BRISVANE_TESTS_SUPPORT_ERROR_OF_H_

#include <cstdint>
#include <functional>

namespace brisvane::testing {

// Runs `f`; the number of the script error it raised, 0 when it returned.
// Any other exception passes through.
int32_t ErrorOf(const std::function<void()>& f);

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_SUPPORT_ERROR_OF_H_
