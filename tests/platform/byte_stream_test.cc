#include "platform/byte_stream.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/byte_array.h"
#include "platform/code_page.h"
#include "platform/platform_objects.h"
#include "tests/support/fake_host.h"
#include "values/object_factory.h"

namespace brisvane {
namespace {

// The stream as the pages drive it: by program identifier and member names.
class ByteStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPlatformObjects();
    stream_ = CreateObjectByProgId("adodb.stream");
    stream_->LetProperty("Mode", Variant(int32_t{3}));
    stream_->LetProperty("Type", Variant(int32_t{1}));
    Call("Open");
  }

  Variant Call(std::string_view name, Variant arg = Variant()) {
    if (arg.IsEmpty()) return stream_->Invoke(name, {});
    return stream_->Invoke(name, std::span(&arg, 1));
  }
  std::string ReadBytes(int32_t n) { return BytesOf(Call("Read", Variant(n))); }
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = dir_.path() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  int32_t Position() { return CLng(stream_->GetProperty("Position")); }
  void SetPosition(int32_t p) { stream_->LetProperty("Position", Variant(p)); }

  testing::TempDir dir_;
  ObjectRef stream_;
};

TEST_F(ByteStreamTest, LoadsAFileWholeAndReadsRunsAtThePosition) {
  Call("LoadFromFile", Variant(WriteFile("part.bin", std::string("ab\0cdef", 7))));
  EXPECT_EQ(CLng(stream_->GetProperty("Size")), 7);
  EXPECT_EQ(ReadBytes(3), std::string("ab\0", 3));
  EXPECT_EQ(Position(), 3);
  SetPosition(5);
  EXPECT_EQ(BytesOf(Call("Read")), "ef");
  EXPECT_EQ(ReadBytes(10), "");  // at the end
  EXPECT_TRUE(CBool(stream_->GetProperty("EOS")));

  // A second load replaces the content.
  Call("LoadFromFile", Variant(WriteFile("other.bin", "XY")));
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(BytesOf(Call("Read")), "XY");
}

TEST_F(ByteStreamTest, WriteOverwritesAtThePositionAndExtends) {
  Call("Write", BytesVariant("abcdef"));
  SetPosition(2);
  Call("Write", BytesVariant("XY"));
  SetPosition(5);
  Call("Write", BytesVariant("123"));
  SetPosition(0);
  EXPECT_EQ(BytesOf(Call("Read")), "abXYe123");
}

TEST_F(ByteStreamTest, RefusesWhatTheStreamCannotDo) {
  const auto fails = [&](auto&& f) {
    try {
      f();
    } catch (const ScriptError& e) {
      return e.description();
    }
    return std::string("no error");
  };
  EXPECT_EQ(fails([&] { Call("LoadFromFile", Variant(dir_.path() + "/missing.fix")); }),
            "File could not be opened.");
  EXPECT_NE(fails([&] { SetPosition(1); }), "no error");  // beyond the end
  EXPECT_NE(fails([&] { Call("Write", Variant("text is no bytes")); }), "no error");
  Call("Write", BytesVariant("ab"));
  EXPECT_NE(fails([&] { stream_->LetProperty("Type", Variant(int32_t{2})); }), "no error");
  EXPECT_NE(fails([&] { Call("ReadText"); }), "no error");  // binary mode
  EXPECT_NE(fails([&] { stream_->LetProperty("Charset", Variant("no-such-set")); }), "no error");
  Call("Close");
  EXPECT_EQ(fails([&] { Call("Read"); }), "Operation is not allowed when the object is closed.");
}

TEST_F(ByteStreamTest, DecodesItsBytesInTheNamedCharset) {
  struct Case {
    const char* charset;
    int code_page;
    const char* text;
  } cases[] = {{"gb2312", 936, "视频 abc"},
               {"GBK", 936, "视频 abc"},
               {"utf-8", 65001, "视频 abc"},
               {"big5", 950, "視頻 abc"}};
  for (const Case& c : cases) {
    ByteStream s;
    s.SetType(ByteStream::kTypeBinary);
    s.SetMode(3);
    s.Open();
    s.Write(codepage::Encode(c.text, c.code_page));
    s.SetPosition(0);
    s.SetType(ByteStream::kTypeText);
    s.SetCharset(c.charset);
    EXPECT_EQ(s.ReadText(), c.text) << c.charset;
    s.Close();
  }
}

}  // namespace
}  // namespace brisvane
