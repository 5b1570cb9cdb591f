#include "access/md5.h"

#include <array>

#include "platform/code_page.h"
#include "values/script_error.h"
#include "values/text.h"

namespace brisvane::access::md5 {

uint32_t LShift(uint32_t value, int32_t shift) {
  if (shift < 0 || shift > 31) RaiseRuntime(kErrOverflow);
  return value << shift;
}

uint32_t RShift(uint32_t value, int32_t shift) {
  if (shift < 0 || shift > 31) RaiseRuntime(kErrOverflow);
  return value >> shift;
}

uint32_t RotateLeft(uint32_t value, int32_t shift) {
  return LShift(value, shift) | RShift(value, 32 - shift);
}

int16_t CharacterCode(char32_t ch, int code_page) {
  if (ch < 0x80) return static_cast<int16_t>(ch);  // the same byte in every ANSI code page
  std::string utf8;
  text::AppendUtf8(&utf8, ch);
  const std::string bytes = codepage::Encode(utf8, code_page);
  if (bytes.empty()) return 0;
  const auto lead = static_cast<uint8_t>(bytes[0]);
  if (bytes.size() == 1) return static_cast<int16_t>(lead);
  const auto trail = static_cast<uint8_t>(bytes[1]);
  return static_cast<int16_t>(static_cast<uint16_t>(lead << 8 | trail));
}

std::vector<uint32_t> ConvertToWordArray(std::string_view message, int code_page) {
  const size_t n = text::Len(message);
  const size_t w = ((n + 8) / 64 + 1) * 16;
  std::vector<uint32_t> words(w, 0);
  size_t pos = 0;
  for (size_t p = 0; p < n; ++p) {
    const char32_t ch = text::DecodeAt(message, &pos);
    // Sign extension is the point: a double-byte code sets every higher bit
    // of its word, and stored digests depend on it.
    const auto code = static_cast<uint32_t>(static_cast<int32_t>(CharacterCode(ch, code_page)));
    words[p / 4] |= code << (8 * (p % 4));
  }
  words[n / 4] |= 0x80u << (8 * (n % 4));
  words[w - 2] = static_cast<uint32_t>(n * 8);
  words[w - 1] = static_cast<uint32_t>(static_cast<uint64_t>(n) >> 29);
  return words;
}

std::string WordToHex(uint32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (int i = 0; i < 4; ++i) {
    const uint32_t byte = (value >> (8 * i)) & 0xFF;
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
  }
  return out;
}

uint32_t AuxF(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
uint32_t AuxG(uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }
uint32_t AuxH(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
uint32_t AuxI(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

namespace {

using AuxFn = uint32_t (*)(uint32_t, uint32_t, uint32_t);

// Per round: the auxiliary function, the message word of step j, the shifts.
struct Round {
  AuxFn fn;
  int start, stride;
  std::array<int32_t, 4> shifts;
};

constexpr Round kRounds[4] = {
    {AuxF, 0, 1, {7, 12, 17, 22}},
    {AuxG, 1, 5, {5, 9, 14, 20}},
    {AuxH, 5, 3, {4, 11, 16, 23}},
    {AuxI, 0, 7, {6, 10, 15, 21}},
};

constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

void TransformBlock(const uint32_t* x, std::array<uint32_t, 4>& state) {
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (int r = 0; r < 4; ++r) {
    const Round& round = kRounds[r];
    for (int j = 0; j < 16; ++j) {
      const int step = r * 16 + j;
      const uint32_t word = x[(round.start + round.stride * j) % 16];
      const uint32_t sum = a + round.fn(b, c, d) + word + kSine[step];
      const uint32_t next = b + RotateLeft(sum, round.shifts[j % 4]);
      // The roles rotate: a <- d, d <- c, c <- b, b <- the new value.
      a = d;
      d = c;
      c = b;
      b = next;
    }
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

}  // namespace

std::string DigestWords(const std::vector<uint32_t>& words) {
  std::array<uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (size_t k = 0; k + 16 <= words.size(); k += 16) TransformBlock(&words[k], state);
  return text::LCase(WordToHex(state[1]) + WordToHex(state[2]));
}

std::string Digest(std::string_view message) {
  return DigestWords(ConvertToWordArray(message, codepage::AnsiCodePage()));
}

}  // namespace brisvane::access::md5
