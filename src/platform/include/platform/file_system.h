// The file-system object ("scripting.filesystemobject"): text files read
// whole and written whole, in the server's ANSI code page.
//
// A text stream opened for writing collects what is written and puts it on
// disc only at Close, through a temporary file in the same folder and a
// rename over the target: a failure before Close, or a crash, leaves the
// previous file as it was, never an empty or half-written one. A stream
// dropped without Close writes nothing.
#ifndef BRISVANE_PLATFORM_FILE_SYSTEM_H_
#define BRISVANE_PLATFORM_FILE_SYSTEM_H_

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "values/object.h"
#include "values/variant.h"

namespace brisvane::fso {

// I/O modes and formats in their classic meaning.
inline constexpr int kForReading = 1;
inline constexpr int kForWriting = 2;
inline constexpr int kForAppending = 8;
inline constexpr int kFormatAnsi = 0;      // TristateFalse
inline constexpr int kFormatUnicode = -1;  // TristateTrue: UTF-16LE

class TextStream : public Object {
 public:
  // For reading: the decoded text of `path`. For writing: the target, the
  // format, and the text it starts from (appending).
  TextStream(std::string path, int mode, int format, std::string initial_text);
  ~TextStream() override;
  std::string_view TypeName() const override { return "TextStream"; }

  std::string ReadAll();
  std::string ReadLine();
  bool AtEndOfStream() const;
  void Write(std::string_view text);
  void WriteLine(std::string_view text);
  // Writes the file (streams opened for writing) and closes the stream.
  void Close();

  // Late binding: ReadAll, ReadLine, AtEndOfStream, Write, WriteLine, Close.
  Variant Invoke(std::string_view name, std::span<Variant> args) override;

 private:
  void CheckOpen(bool writing) const;
  std::string path_;
  int mode_;
  int format_;
  std::string text_;
  size_t read_pos_ = 0;
  bool closed_ = false;
};

class FileSystemObject : public Object {
 public:
  std::string_view TypeName() const override { return "FileSystemObject"; }

  // Raises "File not found" for a missing file opened for reading without
  // `create`, "Path not found" when the folder is missing.
  std::shared_ptr<TextStream> OpenTextFile(std::string_view path, int mode = kForReading,
                                           bool create = false, int format = kFormatAnsi);
  // Raises "File already exists" when `overwrite` is false and it does.
  std::shared_ptr<TextStream> CreateTextFile(std::string_view path, bool overwrite = true,
                                             bool unicode = false);
  bool FileExists(std::string_view path) const;
  bool FolderExists(std::string_view path) const;

  // Late binding: OpenTextFile, CreateTextFile, FileExists, FolderExists.
  Variant Invoke(std::string_view name, std::span<Variant> args) override;
};

// Writes `bytes` to `path` through a temporary file in the same folder and
// a rename; raises a platform error on failure (the target is untouched).
void WriteFileWhole(const std::string& path, std::string_view bytes);

}  // namespace brisvane::fso

#endif  // BRISVANE_PLATFORM_FILE_SYSTEM_H_
