// Text files through the file-system object: read whole and written whole
// in the ANSI code page, the target replaced only when the stream closes.
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "component/component.h"
#include "platform/code_page.h"
#include "tests/support/error_of.h"
#include "tests/support/fake_host.h"
#include "tests/support/files.h"
#include "values/object_factory.h"

namespace brisvane::fso {
namespace {

void Spit(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

using testing::ErrorOf;

class FileSystemTest : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return dir_.path() + "/" + name; }
  testing::TempDir dir_;
  FileSystemObject fs_;
};

TEST_F(FileSystemTest, ReadsAnsiTextWhole) {
  Spit(Path("t.asp"), "\xD6\xD0\xCE\xC4 [qsearch]x[/qsearch]\r\n");  // 中文 in GBK
  auto stream = fs_.OpenTextFile(Path("t.asp"));
  EXPECT_EQ(stream->ReadAll(), "中文 [qsearch]x[/qsearch]\r\n");
  EXPECT_TRUE(stream->AtEndOfStream());
  stream->Close();
}

TEST_F(FileSystemTest, WritesOnlyAtCloseAndReplacesWhole) {
  Spit(Path("out.html"), "old content");
  auto stream = fs_.CreateTextFile(Path("out.html"), true, false);
  stream->Write("新页面");
  EXPECT_EQ(testing::ReadFileBytes(Path("out.html")), "old content");  // untouched until Close
  stream->Close();
  EXPECT_EQ(testing::ReadFileBytes(Path("out.html")), "\xD0\xC2\xD2\xB3\xC3\xE6");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left beside it

  // A stream dropped before Close leaves the previous file as it was.
  fs_.CreateTextFile(Path("out.html"))->Write("half");
  EXPECT_EQ(testing::ReadFileBytes(Path("out.html")), "\xD0\xC2\xD2\xB3\xC3\xE6");
}

TEST_F(FileSystemTest, CharactersTheCodePageLacksBecomeQuestionMarks) {
  auto stream = fs_.CreateTextFile(Path("x.txt"));
  stream->Write(
      "a\xF0\x9F\x98\x80"
      "b");  // an emoji has no GBK form
  stream->Close();
  EXPECT_EQ(testing::ReadFileBytes(Path("x.txt")), "a?b");
}

TEST_F(FileSystemTest, RefusalsCarryTheirClassicNumbers) {
  Spit(Path("exists.txt"), "x");
  EXPECT_EQ(ErrorOf([&] { fs_.OpenTextFile(Path("missing.txt")); }), 53);
  EXPECT_EQ(ErrorOf([&] { fs_.OpenTextFile(Path("no/such/folder.txt")); }), 76);
  EXPECT_EQ(ErrorOf([&] { fs_.CreateTextFile(Path("no/such/folder.txt")); }), 76);
  EXPECT_EQ(ErrorOf([&] { fs_.CreateTextFile(Path("exists.txt"), false); }), 58);
  EXPECT_EQ(ErrorOf([&] { fs_.CreateTextFile(dir_.path()); }), 70);
  auto reader = fs_.OpenTextFile(Path("exists.txt"));
  EXPECT_EQ(ErrorOf([&] { reader->Write("y"); }), 54);
  reader->Close();
  EXPECT_EQ(ErrorOf([&] { reader->ReadAll(); }), 54);
}

TEST_F(FileSystemTest, ReachableByProgramIdentifierAndByName) {
  InstallComponent();
  ObjectRef fso = CreateObjectByProgId("scripting.filesystemobject");
  Variant args[] = {Variant(Path("n.txt")), Variant(true), Variant(false)};
  Variant stream = fso->Invoke("CreateTextFile", args);
  Variant line[] = {Variant("one")};
  stream.AsObject()->Invoke("WriteLine", line);
  stream.AsObject()->Invoke("Close", {});
  EXPECT_EQ(testing::ReadFileBytes(Path("n.txt")), "one\r\n");
  Variant exists[] = {Variant(Path("n.txt"))};
  EXPECT_TRUE(CBool(fso->Invoke("FileExists", exists)));
  Variant open[] = {Variant(Path("n.txt")), Variant(8)};  // appending
  Variant appender = fso->Invoke("OpenTextFile", open);
  Variant more[] = {Variant("two")};
  appender.AsObject()->Invoke("Write", more);
  appender.AsObject()->Invoke("Close", {});
  EXPECT_EQ(testing::ReadFileBytes(Path("n.txt")), "one\r\ntwo");
}

}  // namespace
}  // namespace brisvane::fso
