#include "gathering/run_numbers.h"

#include <algorithm>

namespace brisvane::gathering {
namespace {

constexpr std::string_view kMaxDigits = "9223372036854775807";
// Exponents beyond this make any non-zero value leave the range either way.
constexpr int64_t kExponentCap = 1000;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text split into its parts; false when it is no numeric text.
struct NumberParts {
  bool negative = false;
  std::string digits;    // integer and fraction digits together
  int64_t exponent = 0;  // power of ten of the last digit
};

bool Split(std::string_view s, NumberParts* parts) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) parts->negative = s[i++] == '-';
  while (i < s.size() && IsDigit(s[i])) parts->digits += s[i++];
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && IsDigit(s[i]); ++i) {
      parts->digits += s[i];
      --parts->exponent;
    }
  }
  if (parts->digits.empty()) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size() || !IsDigit(s[i])) return false;
    int64_t e = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) e = std::min(e * 10 + (s[i] - '0'), kExponentCap);
    parts->exponent += negative ? -e : e;
  }
  return i == s.size();
}

}  // namespace

WholeKind ParseWhole(std::string_view text, int64_t* out) {
  NumberParts p;
  if (!Split(text, &p)) return WholeKind::kNotNumber;
  std::string digits = p.digits;
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.empty()) {
    *out = 0;
    return WholeKind::kWhole;
  }
  if (p.exponent < 0) {
    const size_t fraction = static_cast<size_t>(-p.exponent);
    if (fraction >= digits.size()) return WholeKind::kOutside;
    if (digits.find_first_not_of('0', digits.size() - fraction) != std::string::npos) {
      return WholeKind::kOutside;
    }
    digits.resize(digits.size() - fraction);
  } else if (digits.size() + static_cast<size_t>(p.exponent) > kMaxDigits.size()) {
    return WholeKind::kOutside;
  } else {
    digits.append(static_cast<size_t>(p.exponent), '0');
  }
  if (digits.size() > kMaxDigits.size() ||
      (digits.size() == kMaxDigits.size() && digits > kMaxDigits)) {
    return WholeKind::kOutside;
  }
  int64_t value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  *out = p.negative ? -value : value;
  return WholeKind::kWhole;
}

std::string WholeText(WideWhole value) {
  const bool negative = value < 0;
  // Counted in the negative half, which also holds the smallest value.
  std::string out;
  do {
    out += static_cast<char>('0' - static_cast<int>(negative ? value % 10 : -(value % 10)));
    value /= 10;
  } while (value != 0);
  if (negative) out += '-';
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace brisvane::gathering
