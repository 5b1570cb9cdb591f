#include "tests/support/verification_code.h"

#include <cstddef>

namespace brisvane::testing {
namespace {

// The image ends in 10 rows of 120 pixels, four digits of 30 pixels side by
// side; body.Fix holds the glyphs 9 down to 0, 10 rows of 32 bytes each.
constexpr size_t kPixelBytes = 1200;
constexpr size_t kGlyphBytes = 3200;
constexpr size_t kRowBytes = 120;
constexpr size_t kDigitWidth = 30;
constexpr size_t kGlyphRowBytes = 32;
constexpr size_t kGlyphSize = 320;
constexpr size_t kRows = 10;
constexpr size_t kDigits = 4;

// The digit at `pos` of the pixels from `pixels` on, or -1.
int DigitAt(const std::string& bitmap, size_t pixels, size_t pos, const std::string& glyphs) {
  for (int d = 0; d <= 9; ++d) {
    bool rows_match = true;
    for (size_t row = 0; row < kRows && rows_match; ++row) {
      rows_match = bitmap.compare(pixels + kRowBytes * row + kDigitWidth * pos, kDigitWidth, glyphs,
                                  static_cast<size_t>(9 - d) * kGlyphSize + kGlyphRowBytes * row,
                                  kDigitWidth) == 0;
    }
    if (rows_match) return d;
  }
  return -1;
}

}  // namespace

std::string ReadCode(const std::string& bitmap, const std::string& glyphs) {
  if (bitmap.size() < kPixelBytes || glyphs.size() < kGlyphBytes) return {};
  const size_t pixels = bitmap.size() - kPixelBytes;
  std::string code;
  for (size_t pos = 0; pos < kDigits; ++pos) {
    const int digit = DigitAt(bitmap, pixels, pos, glyphs);
    if (digit < 0) return {};
    code += static_cast<char>('0' + digit);
  }
  return code;
}

}  // namespace brisvane::testing
