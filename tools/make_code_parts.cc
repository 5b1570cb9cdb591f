// Writes the two part files of the verification image into a folder (by
// default site/admin/inc): head.fix, the bitmap headers of a 40 x 10, 24-bit
// image whose pixels follow right after them, and body.Fix, the glyphs of
// the digits 9 down to 0, each 10 rows of 32 bytes (10 pixels, then 2
// unused bytes). Edit the art below and run the tool again to change them.
//
//   make_code_parts [folder]
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 10;
constexpr int kGlyphWidth = 10;
constexpr int kGlyphRowBytes = 32;

// Digits 0 to 9, top row first; '#' is ink.
using Glyph = std::array<const char*, kHeight>;
constexpr Glyph kDigits[10] = {
    {"..........", "...####...", "..##..##..", "..##..##..", "..##..##..", "..##..##..",
     "..##..##..", "..##..##..", "...####...", ".........."},
    {"..........", "....##....", "...###....", "..####....", "....##....", "....##....",
     "....##....", "....##....", "..######..", ".........."},
    {"..........", "...####...", "..##..##..", "......##..", ".....##...", "....##....",
     "...##.....", "..##......", "..######..", ".........."},
    {"..........", "...####...", "..##..##..", "......##..", "....###...", "......##..",
     "......##..", "..##..##..", "...####...", ".........."},
    {"..........", ".....##...", "....###...", "...####...", "..##.##...", ".##..##...",
     ".#######..", ".....##...", ".....##...", ".........."},
    {"..........", "..######..", "..##......", "..##......", "..#####...", "......##..",
     "......##..", "..##..##..", "...####...", ".........."},
    {"..........", "...####...", "..##......", "..##......", "..#####...", "..##..##..",
     "..##..##..", "..##..##..", "...####...", ".........."},
    {"..........", "..######..", "......##..", ".....##...", ".....##...", "....##....",
     "....##....", "...##.....", "...##.....", ".........."},
    {"..........", "...####...", "..##..##..", "..##..##..", "...####...", "..##..##..",
     "..##..##..", "..##..##..", "...####...", ".........."},
    {"..........", "...####...", "..##..##..", "..##..##..", "..##..##..", "...#####..",
     "......##..", "......##..", "...####...", ".........."},
};

// Pixels are blue, green, red.
constexpr uint8_t kInk[3] = {0x80, 0x30, 0x20};    // dark blue
constexpr uint8_t kPaper[3] = {0xF4, 0xF4, 0xF4};  // light grey

void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string Headers() {
  constexpr uint32_t kHeaderBytes = 14 + 40;
  constexpr uint32_t kPixelBytes = kWidth * 3 * kHeight;  // rows need no padding
  std::string h = "BM";
  PutLe(h, kHeaderBytes + kPixelBytes, 4);  // file size
  PutLe(h, 0, 4);                           // reserved
  PutLe(h, kHeaderBytes, 4);                // pixel data offset
  PutLe(h, 40, 4);                          // information header size
  PutLe(h, kWidth, 4);
  PutLe(h, kHeight, 4);  // positive: the bottom row comes first
  PutLe(h, 1, 2);        // planes
  PutLe(h, 24, 2);       // bits per pixel
  PutLe(h, 0, 4);        // no compression
  PutLe(h, kPixelBytes, 4);
  PutLe(h, 2835, 4);  // 72 dpi
  PutLe(h, 2835, 4);
  PutLe(h, 0, 4);  // colours used
  PutLe(h, 0, 4);  // important colours
  return h;
}

// A bitmap stores its bottom row first, so the glyph rows go bottom up.
std::string GlyphBytes(const Glyph& art) {
  std::string g;
  for (int row = kHeight - 1; row >= 0; --row) {
    for (int x = 0; x < kGlyphWidth; ++x) {
      const uint8_t* colour = art[row][x] == '#' ? kInk : kPaper;
      g.append(reinterpret_cast<const char*>(colour), 3);
    }
    g.append(kGlyphRowBytes - kGlyphWidth * 3, '\0');
  }
  return g;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) std::fprintf(stderr, "make_code_parts: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "site/admin/inc";
  std::string body;
  for (int d = 9; d >= 0; --d) body += GlyphBytes(kDigits[d]);
  const bool ok =
      WriteFile(folder + "/head.fix", Headers()) && WriteFile(folder + "/body.Fix", body);
  return ok ? 0 : 1;
}
