// "Adodb.Stream": an in-memory run of bytes with a position. In binary mode
// it loads a file whole and reads and writes runs of bytes at the position;
// in text mode it decodes its bytes in a named character set.
//
// Threads: one stream belongs to one request's thread.
#ifndef BRISVANE_PLATFORM_BYTE_STREAM_H_
#define BRISVANE_PLATFORM_BYTE_STREAM_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "values/object.h"
#include "values/variant.h"

namespace brisvane {

class ByteStream : public Object {
 public:
  static constexpr int32_t kTypeBinary = 1;
  static constexpr int32_t kTypeText = 2;
  static constexpr int64_t kReadAll = -1;

  std::string_view TypeName() const override { return "Stream"; }

  // Every operation but the settings below requires an open stream.
  void Open();
  void Close();
  bool IsOpen() const { return open_; }

  int32_t Type() const { return type_; }
  // Only while the position is 0.
  void SetType(int32_t type);
  int32_t Mode() const { return mode_; }
  void SetMode(int32_t mode) { mode_ = mode; }
  // "unicode" (the default), or a label the code pages know ("gb2312", ...).
  const std::string& Charset() const { return charset_; }
  void SetCharset(std::string_view charset);

  int64_t Position() const;
  // 0 to Size; raises beyond.
  void SetPosition(int64_t position);
  int64_t Size() const;

  // Replaces the content by the file's bytes; the position becomes 0.
  void LoadFromFile(const std::string& path);
  // Binary mode: up to `count` bytes from the position (the rest with
  // kReadAll), advancing it.
  std::string Read(int64_t count = kReadAll);
  // Binary mode: writes at the position, overwriting and extending.
  void Write(std::string_view bytes);
  // Text mode: the rest of the content from the position, decoded.
  std::string ReadText(int64_t count = kReadAll);

  // Late binding: the members above by name.
  Variant Invoke(std::string_view name, std::span<Variant> args) override;
  Variant GetProperty(std::string_view name) override;
  void LetProperty(std::string_view name, const Variant& value) override;

 private:
  void RequireOpen() const;
  void RequireType(int32_t type) const;

  bool open_ = false;
  int32_t type_ = kTypeText;
  int32_t mode_ = 0;
  std::string charset_ = "unicode";
  std::string data_;
  size_t position_ = 0;
};

}  // namespace brisvane

#endif  // BRISVANE_PLATFORM_BYTE_STREAM_H_
