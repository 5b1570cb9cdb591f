#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/code_page.h"
#include "platform/database_files.h"
#include "values/member_table.h"
#include "values/script_error.h"

namespace brisvane::fso {
namespace {

constexpr int32_t kErrFileNotFound = 53;
constexpr int32_t kErrBadFileMode = 54;
constexpr int32_t kErrFileExists = 58;
constexpr int32_t kErrPermissionDenied = 70;
constexpr int32_t kErrPathNotFound = 76;

[[noreturn]] void Raise(int32_t number, const char* text, const std::string& path) {
  throw ScriptError(number, text, path);
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Decode(std::string_view bytes, int format) {
  if (format == kFormatUnicode) {
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') bytes.remove_prefix(2);
    return codepage::Decode(bytes, 1200);
  }
  // A UTF-8 byte-order mark says the file is UTF-8 whatever the code page.
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    return codepage::Decode(bytes.substr(3), codepage::kUtf8);
  }
  return codepage::Decode(bytes, codepage::AnsiCodePage());
}

std::string Encode(std::string_view text, int format) {
  if (format == kFormatUnicode) {
    std::string utf16;
    const std::string body = codepage::Encode(text, 1200);
    utf16 = "\xFF\xFE" + body;
    return utf16;
  }
  return codepage::Encode(text, codepage::AnsiCodePage());
}

// Text files are never database files: opening and closing one beside
// SQLite would drop SQLite's locks on it (platform/database_files.h), and
// writing one would replace a database under its open connections. So a
// database path is refused before anything is opened or written.
void RefuseDatabaseFile(const std::string& path) {
  if (dbfiles::IsDatabaseFile(path)) Raise(kErrPermissionDenied, "Permission denied", path);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Raise(kErrPermissionDenied, "Permission denied", path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string PathArg(std::span<Variant> args, size_t i) {
  if (i >= args.size()) RaiseRuntime(kErrWrongArgCount);
  return CStr(args[i]);
}

}  // namespace

void WriteFileWhole(const std::string& path, std::string_view bytes) {
  RefuseDatabaseFile(path);
  std::string temp = path + ".tmp-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) RaisePlatform(std::string("Cannot write ") + path + ": " + std::strerror(errno));
  bool ok = true;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ok && ::fchmod(fd, 0644) == 0;
  const int saved = errno;
  ::close(fd);
  if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = ok ? errno : saved;
    ::unlink(temp.c_str());
    RaisePlatform(std::string("Cannot write ") + path + ": " + std::strerror(err));
  }
}

TextStream::TextStream(std::string path, int mode, int format, std::string initial_text)
    : path_(std::move(path)), mode_(mode), format_(format), text_(std::move(initial_text)) {}

TextStream::~TextStream() = default;

void TextStream::CheckOpen(bool writing) const {
  if (closed_) Raise(kErrBadFileMode, "Bad file mode", path_);
  if (writing != (mode_ != kForReading)) Raise(kErrBadFileMode, "Bad file mode", path_);
}

std::string TextStream::ReadAll() {
  CheckOpen(false);
  std::string rest = text_.substr(read_pos_);
  read_pos_ = text_.size();
  return rest;
}

std::string TextStream::ReadLine() {
  CheckOpen(false);
  const size_t end = text_.find('\n', read_pos_);
  std::string line =
      text_.substr(read_pos_, end == std::string::npos ? std::string::npos : end - read_pos_);
  read_pos_ = end == std::string::npos ? text_.size() : end + 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool TextStream::AtEndOfStream() const {
  CheckOpen(false);
  return read_pos_ >= text_.size();
}

void TextStream::Write(std::string_view text) {
  CheckOpen(true);
  text_.append(text);
}

void TextStream::WriteLine(std::string_view text) {
  Write(text);
  text_ += "\r\n";
}

void TextStream::Close() {
  if (closed_) return;
  closed_ = true;
  if (mode_ != kForReading) WriteFileWhole(path_, Encode(text_, format_));
}

namespace {

std::string TextArg(std::span<Variant> args) {
  return args.empty() ? std::string() : CStr(args[0]);
}

constexpr Member<TextStream> kStreamMembers[] = {
    {.name = "ReadAll",
     .call = [](TextStream& s, std::span<Variant>) { return Variant(s.ReadAll()); }},
    {.name = "ReadLine",
     .call = [](TextStream& s, std::span<Variant>) { return Variant(s.ReadLine()); }},
    {.name = "AtEndOfStream",
     .call = [](TextStream& s, std::span<Variant>) { return Variant(s.AtEndOfStream()); }},
    {.name = "Write",
     .call =
         [](TextStream& s, std::span<Variant> args) {
           s.Write(TextArg(args));
           return Variant();
         }},
    {.name = "WriteLine",
     .call =
         [](TextStream& s, std::span<Variant> args) {
           s.WriteLine(TextArg(args));
           return Variant();
         }},
    {.name = "Close",
     .call =
         [](TextStream& s, std::span<Variant>) {
           s.Close();
           return Variant();
         }},
};

}  // namespace

Variant TextStream::Invoke(std::string_view name, std::span<Variant> args) {
  return InvokeMember<TextStream>(kStreamMembers, *this, name, args);
}

std::shared_ptr<TextStream> FileSystemObject::OpenTextFile(std::string_view path_in, int mode,
                                                           bool create, int format) {
  const std::string path(path_in);
  if (mode != kForReading && mode != kForWriting && mode != kForAppending) {
    RaiseRuntime(kErrInvalidCall);
  }
  RefuseDatabaseFile(path);
  if (!IsFolder(FolderOf(path))) Raise(kErrPathNotFound, "Path not found", path);
  const bool exists = IsRegularFile(path);
  if (!exists && IsFolder(path)) Raise(kErrPermissionDenied, "Permission denied", path);
  if (!exists && !create) Raise(kErrFileNotFound, "File not found", path);
  std::string text;
  if (exists && mode != kForWriting) text = Decode(ReadBytes(path), format);
  return std::make_shared<TextStream>(path, mode, format, std::move(text));
}

std::shared_ptr<TextStream> FileSystemObject::CreateTextFile(std::string_view path_in,
                                                             bool overwrite, bool unicode) {
  const std::string path(path_in);
  RefuseDatabaseFile(path);
  if (!IsFolder(FolderOf(path))) Raise(kErrPathNotFound, "Path not found", path);
  if (IsFolder(path)) Raise(kErrPermissionDenied, "Permission denied", path);
  if (!overwrite && IsRegularFile(path)) Raise(kErrFileExists, "File already exists", path);
  return std::make_shared<TextStream>(path, kForWriting, unicode ? kFormatUnicode : kFormatAnsi,
                                      std::string());
}

bool FileSystemObject::FileExists(std::string_view path) const {
  return IsRegularFile(std::string(path));
}

bool FileSystemObject::FolderExists(std::string_view path) const {
  return IsFolder(std::string(path));
}

namespace {

bool OptionalBool(std::span<Variant> args, size_t i, bool otherwise) {
  return i < args.size() ? CBool(args[i]) : otherwise;
}
int OptionalInt(std::span<Variant> args, size_t i, int otherwise) {
  return i < args.size() ? CLng(args[i]) : otherwise;
}

constexpr Member<FileSystemObject> kMembers[] = {
    {.name = "OpenTextFile",
     .call =
         [](FileSystemObject& fs, std::span<Variant> args) {
           return Variant(fs.OpenTextFile(PathArg(args, 0), OptionalInt(args, 1, kForReading),
                                          OptionalBool(args, 2, false),
                                          OptionalInt(args, 3, kFormatAnsi)));
         }},
    {.name = "CreateTextFile",
     .call =
         [](FileSystemObject& fs, std::span<Variant> args) {
           return Variant(fs.CreateTextFile(PathArg(args, 0), OptionalBool(args, 1, true),
                                            OptionalBool(args, 2, false)));
         }},
    {.name = "FileExists",
     .call = [](FileSystemObject& fs,
                std::span<Variant> args) { return Variant(fs.FileExists(PathArg(args, 0))); }},
    {.name = "FolderExists",
     .call = [](FileSystemObject& fs,
                std::span<Variant> args) { return Variant(fs.FolderExists(PathArg(args, 0))); }},
};

}  // namespace

Variant FileSystemObject::Invoke(std::string_view name, std::span<Variant> args) {
  return InvokeMember<FileSystemObject>(kMembers, *this, name, args);
}

}  // namespace brisvane::fso
