// Ids and page numbers of the gathering runs and test pages. They are
// counted as exact whole numbers in 64 bits: a double stops telling n from
// n + 1 at 2^53 and prints large values in exponent form, so a range there
// would repeat one address for ever and chain to a smaller id.
#ifndef BRISVANE_GATHERING_RUN_NUMBERS_H_
#define BRISVANE_GATHERING_RUN_NUMBERS_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace brisvane::gathering {

// Wide enough for the difference or product of two 64-bit values.
using WideWhole = __int128;

enum class WholeKind {
  kWhole,      // a whole number from -(2^63 - 1) to 2^63 - 1
  kOutside,    // a number, but not whole or beyond that range
  kNotNumber,  // text the numeric test refuses
};

// Reads numeric text as the numeric test does (blanks around, a sign, a
// decimal point, an exponent) without rounding: "1e3" and "7.0" are whole,
// "1.5", "1e20" and "9223372036854775808" are outside.
WholeKind ParseWhole(std::string_view text, int64_t* out);

// Every digit, with "-" before a negative value; never an exponent.
std::string WholeText(WideWhole value);

}  // namespace brisvane::gathering

#endif  // BRISVANE_GATHERING_RUN_NUMBERS_H_
