#include "access/code.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "component/component.h"
#include "frame/global.h"
#include "platform/platform_objects.h"
#include "tests/support/fake_host.h"
#include "tests/support/files.h"

namespace brisvane {
namespace {

namespace fs = std::filesystem;

const PageClass& CodeClass() { return *FindClass(ComponentClasses(), 1); }

TEST(VerificationCodeTest, ZeroAndNineComeHalfAsOftenAsTheOtherDigits) {
  std::mt19937 generator(20261219);
  std::map<char, int> count;
  constexpr int kCodes = 90000;
  for (int n = 0; n < kCodes; ++n) {
    const std::string code = access::code_image::DrawVerificationCode(generator);
    ASSERT_EQ(code.size(), 4u);
    for (char c : code) {
      ASSERT_TRUE(c >= '0' && c <= '9') << code;
      ++count[c];
    }
  }
  const double digits = 4.0 * kCodes;
  for (char c = '0'; c <= '9'; ++c) {
    const double expected = (c == '0' || c == '9') ? digits / 18 : digits / 9;
    EXPECT_NEAR(count[c], expected, expected * 0.03) << c;
  }
}

class CodePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPlatformObjects();
    fs::create_directories(inc_);
    // A body whose every byte tells where it came from.
    for (int k = 0; k < 3200; ++k) body_ += static_cast<char>((k * 131 + k / 320) & 0xFF);
    Write("body.Fix", body_);
    Write("head.fix", head_);
  }
  void TearDown() override {
    access::code_image::SeedCodeGeneratorForTesting(std::nullopt);
    global::ClearLastPageObject();
  }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(inc_ + "/" + name, std::ios::binary) << bytes;
  }

  // Requests the image the way inc/code.asp does.
  void RequestImage() {
    host_.NextRequest();
    auto scope = host_.Bind();
    auto page = Page::Create(CodeClass());
    page->Invoke("InitFunction1", {});
  }

  // What the answer must be for `code`, glyph rows taken at `offsets`.
  std::string Expected(const int (&offsets)[4]) const {
    std::string out = head_;
    for (int i = 0; i < 10; ++i) {
      for (int offset : offsets) out += body_.substr(static_cast<size_t>(offset + 32 * i), 30);
    }
    return out;
  }

  testing::TempDir dir_;
  std::string inc_ = dir_.path() + "/admin/inc";
  std::string body_;
  std::string head_ = "HEADER7";  // any length L
  testing::FakeHost host_{dir_.path(), "admin/inc"};
};

TEST_F(CodePageTest, Code0123TakesItsGlyphsFromTheirOffsets) {
  uint32_t seed = 0;
  while (true) {
    std::mt19937 g(seed);
    if (access::code_image::DrawVerificationCode(g) == "0123") break;
    ++seed;
  }
  access::code_image::SeedCodeGeneratorForTesting(seed);
  RequestImage();

  EXPECT_EQ(CStr(host_.session->Get("verifyid")), "0123");
  const std::string& answer = host_.response->body;
  EXPECT_EQ(answer.size(), head_.size() + 1200);
  EXPECT_EQ(answer, Expected({2880, 2560, 2240, 1920}));
  EXPECT_EQ(host_.response->content_type, "image/BMP");
  EXPECT_FALSE(host_.response->buffer);
  EXPECT_TRUE(host_.response->expires_set);
  EXPECT_EQ(host_.response->expires, -1);
  EXPECT_EQ(host_.response->Header("Pragma"), "no-cache");
  EXPECT_EQ(host_.response->Header("Cache-Control"), "no-cache");
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(CodePageTest, EveryRequestReplacesTheCodeEvenWithoutAnImage) {
  struct Case {
    const char* missing;
  } cases[] = {{nullptr}, {"body.Fix"}, {"head.fix"}};
  for (const Case& c : cases) {
    if (c.missing) fs::remove(inc_ + "/" + c.missing);
    host_.session->Set("verifyid", Variant("none"));
    RequestImage();
    const std::string code = CStr(host_.session->Get("verifyid"));
    EXPECT_EQ(code.size(), 4u);
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << code;
    if (c.missing) {
      EXPECT_TRUE(host_.response->body.empty()) << c.missing;
      const auto lines = dir_.LogLines();
      ASSERT_FALSE(lines.empty());
      EXPECT_NE(lines.back().find("    \\admin\\inc\\code.asp, NumCode: File could not be opened."),
                std::string::npos);
    } else {
      const int offsets[4] = {(9 - (code[0] - '0')) * 320, (9 - (code[1] - '0')) * 320,
                              (9 - (code[2] - '0')) * 320, (9 - (code[3] - '0')) * 320};
      EXPECT_EQ(host_.response->body, Expected(offsets));
    }
  }
  EXPECT_EQ(dir_.LogLines().size(), 2u);
}

TEST_F(CodePageTest, OutputAlreadySentMakesNoCode) {
  host_.NextRequest();
  host_.response->refuse_headers = true;
  host_.session->Set("verifyid", Variant("4321"));
  auto scope = host_.Bind();
  auto page = Page::Create(CodeClass());
  page->Invoke("InitFunction1", {});
  EXPECT_EQ(CStr(host_.session->Get("verifyid")), "4321");
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\\admin\\inc\\code.asp, NumCode: "), std::string::npos);
}

// The committed part files make a complete, upright 40 x 10 bitmap.
TEST(CodePartFilesTest, SitePartsMakeAComplete24BitBitmap) {
  const std::string folder = std::string(BRISVANE_SOURCE_DIR) + "/site/admin/inc/";
  const std::string head = testing::ReadFileBytes(folder + "head.fix");
  const std::string body = testing::ReadFileBytes(folder + "body.Fix");
  ASSERT_EQ(head.size(), 54u);
  ASSERT_EQ(body.size(), 3200u);
  const auto le = [&](size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(head[at + i]);
    return v;
  };
  EXPECT_EQ(head.substr(0, 2), "BM");
  EXPECT_EQ(le(2, 4), 54u + 1200u);  // file size
  EXPECT_EQ(le(10, 4), 54u);         // pixels right after the headers
  EXPECT_EQ(le(18, 4), 40u);
  EXPECT_EQ(le(22, 4), 10u);  // bottom-up rows
  EXPECT_EQ(le(28, 2), 24u);
  for (size_t row = 0; row < 100; ++row) {
    EXPECT_EQ(body.substr(row * 32 + 30, 2), std::string(2, '\0')) << row;
  }
  // Digits differ from each other and carry ink (dark) and paper (light).
  for (int d = 0; d < 10; ++d) {
    const std::string glyph = body.substr(static_cast<size_t>(d) * 320, 320);
    int dark = 0;
    for (size_t p = 0; p < 320; p += 32) {
      for (size_t x = 0; x < 30; x += 3) dark += static_cast<uint8_t>(glyph[p + x + 1]) < 0x80;
    }
    EXPECT_GT(dark, 10) << d;
    EXPECT_LT(dark, 50) << d;
    if (d > 0) {
      EXPECT_NE(glyph, body.substr(static_cast<size_t>(d - 1) * 320, 320));
    }
  }
}

}  // namespace
}  // namespace brisvane
