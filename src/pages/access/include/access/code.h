// The verification image page (inc/code.asp): a 40 x 10 bitmap of a new
// four-digit code, put together from the part files head.fix (the bitmap
// headers) and body.Fix (the glyphs of 9 down to 0), with the code stored in
// the session value "verifyid" for the login to check.
#ifndef BRISVANE_ACCESS_CODE_H_
#define BRISVANE_ACCESS_CODE_H_

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "frame/class_table.h"

namespace brisvane::access::code_image {

inline constexpr int kCodePageClass = 1;
inline constexpr int kGlyphBytes = 320;  // 10 rows of 32 bytes
inline constexpr int kGlyphRowBytes = 32;
inline constexpr int kImageRowBytes = 120;  // 40 pixels of 3 bytes

// Four characters "0" to "9", each the rounded value of r * 9 + 48 for a
// single-precision r in [0, 1): "0" and "9" come half as often as the rest.
std::string DrawVerificationCode(std::mt19937& generator);

// Every image request seeds a new generator from the system's entropy
// source and the clock; a test may fix the seed for this thread instead.
void SeedCodeGeneratorForTesting(std::optional<uint32_t> seed);

// The row of inc\code.asp.
void AddCodePage(ClassTable& table);

}  // namespace brisvane::access::code_image

#endif  // BRISVANE_ACCESS_CODE_H_
