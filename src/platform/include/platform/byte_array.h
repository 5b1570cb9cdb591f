// A run of bytes as a Variant can hold it: the platform objects hand binary
// data (a stream's Read, an HTTP answer's body) around as a ByteArray object,
// never as text, so no code page ever touches it.
#ifndef BRISVANE_PLATFORM_BYTE_ARRAY_H_
#define BRISVANE_PLATFORM_BYTE_ARRAY_H_

#include <memory>
#include <string>
#include <string_view>

#include "values/object.h"
#include "values/variant.h"

namespace brisvane {

class ByteArray : public Object {
 public:
  explicit ByteArray(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string_view TypeName() const override { return "Byte()"; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

inline Variant BytesVariant(std::string bytes) {
  return Variant(std::make_shared<ByteArray>(std::move(bytes)));
}

// The bytes a Variant holds; Type mismatch for anything but a ByteArray.
inline const std::string& BytesOf(const Variant& v) { return ObjectAs<ByteArray>(v)->bytes(); }

}  // namespace brisvane

#endif  // BRISVANE_PLATFORM_BYTE_ARRAY_H_
