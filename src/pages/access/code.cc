#include "access/code.h"

#include <chrono>
#include <cmath>

#include "frame/class_rows.h"
#include "frame/global.h"
#include "frame/host_objects.h"
#include "platform/byte_stream.h"
#include "values/object.h"

namespace brisvane::access::code_image {
namespace {

constexpr int kCodeLength = 4;

thread_local std::optional<uint32_t> test_seed;

std::mt19937 NewGenerator() {
  if (test_seed) return std::mt19937(*test_seed);
  // The code guards the login form, so it must not follow from the time of
  // the request alone: the entropy source comes first, the clock is mixed in.
  std::random_device entropy;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  std::seed_seq seq{entropy(), entropy(), static_cast<uint32_t>(now),
                    static_cast<uint32_t>(static_cast<uint64_t>(now) >> 32)};
  return std::mt19937(seq);
}

// A single-precision value in [0, 1): 24 random bits, exact in a float.
float NextSingle(std::mt19937& generator) {
  return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
}

std::shared_ptr<ByteStream> NewBinaryStream(Server& server) {
  auto stream = ObjectAs<ByteStream>(Variant(server.CreateObject("Adodb.Stream")));
  stream->SetMode(3);
  stream->SetType(ByteStream::kTypeBinary);
  stream->Open();
  return stream;
}

// The glyphs of the four digits, in code order, taken from body.Fix.
void GatherGlyphs(ByteStream& out, ByteStream& glyphs, const int (&digit)[kCodeLength]) {
  glyphs.Write(out.Read(kCodeLength * kGlyphBytes));
  for (int i = 0; i < kCodeLength; ++i) {
    out.SetPosition((9 - digit[i]) * kGlyphBytes);
    glyphs.SetPosition(i * kGlyphBytes);
    glyphs.Write(out.Read(kGlyphBytes));
  }
}

// After the headers, each image row is row i of the four glyphs side by
// side (the first 30 bytes of each glyph row).
void LayOutRows(ByteStream& out, ByteStream& glyphs, int64_t header_length) {
  constexpr int kPixelBytes = 30;
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < kCodeLength; ++j) {
      glyphs.SetPosition(kGlyphRowBytes * i + kGlyphBytes * j);
      out.SetPosition(header_length + kPixelBytes * j + kImageRowBytes * i);
      out.Write(glyphs.Read(kPixelBytes));
    }
  }
}

void NumCode(Page&, std::span<Variant>, Variant&) {
  Response& response = global::HostResponse();
  response.SetExpires(-1);
  response.AddHeader("Pragma", "no-cache");
  response.AddHeader("Cache-Control", "no-cache");

  std::mt19937 generator = NewGenerator();
  const std::string code = DrawVerificationCode(generator);
  // Stored before anything can fail: a request without an image still
  // replaces the code.
  global::HostSession().Set("verifyid", Variant(code));
  int digit[kCodeLength];
  for (int i = 0; i < kCodeLength; ++i) digit[i] = code[static_cast<size_t>(i)] - '0';

  Server& server = global::HostServer();
  auto out = NewBinaryStream(server);
  auto glyphs = NewBinaryStream(server);
  out->LoadFromFile(server.MapPath("body.Fix"));
  GatherGlyphs(*out, *glyphs, digit);
  out->LoadFromFile(server.MapPath("head.fix"));
  const auto header_length = static_cast<int64_t>(out->Read().size());
  out->SetPosition(header_length);
  LayOutRows(*out, *glyphs, header_length);

  response.SetContentType("image/BMP");
  out->SetPosition(0);
  response.BinaryWrite(out->Read());
  out->Close();
  glyphs->Close();
}

void UnbufferedImage(Page& page) {
  global::HostResponse().SetBuffer(false);
  page.Call("NumCode");
}

}  // namespace

std::string DrawVerificationCode(std::mt19937& generator) {
  std::string code;
  while (code.size() < kCodeLength) {
    const float x = NextSingle(generator) * 9.0f + 48.0f;
    code += static_cast<char>(std::nearbyint(x));  // to nearest, ties to even
  }
  return code;
}

void SeedCodeGeneratorForTesting(std::optional<uint32_t> seed) { test_seed = seed; }

void AddCodePage(ClassTable& table) {
  table.push_back(rows::Row(kCodePageClass, "inc\\code.asp", rows::Args::kNone, "",
                            {rows::Own(UnbufferedImage)}, {rows::Proc("NumCode", NumCode)}));
}

}  // namespace brisvane::access::code_image
