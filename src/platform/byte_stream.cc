#include "platform/byte_stream.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/byte_array.h"
#include "platform/code_page.h"
#include "platform/database_files.h"
#include "values/member_table.h"
#include "values/script_error.h"

namespace brisvane {
namespace {

constexpr int32_t kUtf16Le = 1200;

// The stream component's own error numbers and texts.
[[noreturn]] void RaiseStream(int32_t number, const char* description) {
  throw ScriptError(number, description, "ADODB.Stream");
}
[[noreturn]] void RaiseInvalidArgument() {
  RaiseStream(-2146825287,
              "Arguments are of the wrong type, are out of acceptable range, or are in conflict "
              "with one another.");
}
[[noreturn]] void RaiseIllegalOperation() {
  RaiseStream(-2146825069, "Operation is not allowed in this context.");
}

int CodePageOfStreamCharset(std::string_view charset) {
  if (NamesEqual(charset, "unicode")) return kUtf16Le;
  return codepage::CodePageOfCharset(charset);
}

int64_t CountArg(std::span<Variant> args) {
  if (args.empty() || args[0].IsEmpty()) return ByteStream::kReadAll;
  return CLng(ValueOf(args[0]));
}

}  // namespace

void ByteStream::Open() {
  if (open_) RaiseStream(-2146824583, "Operation is not allowed when the object is open.");
  open_ = true;
  data_.clear();
  position_ = 0;
}

void ByteStream::Close() {
  RequireOpen();
  open_ = false;
  data_.clear();
  position_ = 0;
}

void ByteStream::RequireOpen() const {
  if (!open_) RaiseStream(-2146824584, "Operation is not allowed when the object is closed.");
}

void ByteStream::RequireType(int32_t type) const {
  RequireOpen();
  if (type_ != type) RaiseIllegalOperation();
}

void ByteStream::SetType(int32_t type) {
  if (type != kTypeBinary && type != kTypeText) RaiseInvalidArgument();
  if (open_ && position_ != 0) RaiseInvalidArgument();
  type_ = type;
}

void ByteStream::SetCharset(std::string_view charset) {
  if (CodePageOfStreamCharset(charset) == 0) RaiseInvalidArgument();
  charset_ = std::string(charset);
}

int64_t ByteStream::Position() const {
  RequireOpen();
  return static_cast<int64_t>(position_);
}

void ByteStream::SetPosition(int64_t position) {
  RequireOpen();
  if (position < 0 || static_cast<uint64_t>(position) > data_.size()) RaiseInvalidArgument();
  position_ = static_cast<size_t>(position);
}

int64_t ByteStream::Size() const {
  RequireOpen();
  return static_cast<int64_t>(data_.size());
}

void ByteStream::LoadFromFile(const std::string& path) {
  RequireOpen();
  // A database file is opened by SQLite alone: a descriptor of it opened
  // and closed here would drop SQLite's locks (platform/database_files.h).
  if (dbfiles::IsDatabaseFile(path)) RaiseStream(-2146825286, "File could not be opened.");
  std::ifstream in(path, std::ios::binary);
  if (!in) RaiseStream(-2146825286, "File could not be opened.");
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) RaiseStream(-2146825286, "File could not be opened.");
  data_ = std::move(content);
  position_ = 0;
}

std::string ByteStream::Read(int64_t count) {
  RequireType(kTypeBinary);
  if (count < kReadAll) RaiseInvalidArgument();
  const size_t rest = data_.size() - position_;
  const size_t n = count == kReadAll ? rest : std::min(rest, static_cast<size_t>(count));
  std::string out = data_.substr(position_, n);
  position_ += n;
  return out;
}

void ByteStream::Write(std::string_view bytes) {
  RequireType(kTypeBinary);
  if (mode_ == 1) RaiseIllegalOperation();  // opened for reading only
  data_.replace(position_, std::min(bytes.size(), data_.size() - position_), bytes);
  position_ += bytes.size();
}

std::string ByteStream::ReadText(int64_t count) {
  RequireType(kTypeText);
  if (count != kReadAll) RaiseInvalidArgument();  // only whole reads are offered
  std::string text = codepage::Decode(std::string_view(data_).substr(position_),
                                      CodePageOfStreamCharset(charset_));
  position_ = data_.size();
  return text;
}

namespace {

Variant CallWrite(ByteStream& s, std::span<Variant> args) {
  const Variant& bytes = RequiredArg(args, 0);
  if (!bytes.IsObject() || !std::dynamic_pointer_cast<ByteArray>(bytes.AsObject())) {
    RaiseInvalidArgument();
  }
  s.Write(BytesOf(bytes));
  return Variant();
}

constexpr Member<ByteStream> kMembers[] = {
    {.name = "Open",
     .call =
         [](ByteStream& s, std::span<Variant>) {
           s.Open();
           return Variant();
         }},
    {.name = "Close",
     .call =
         [](ByteStream& s, std::span<Variant>) {
           s.Close();
           return Variant();
         }},
    {.name = "LoadFromFile",
     .call =
         [](ByteStream& s, std::span<Variant> args) {
           s.LoadFromFile(CStr(ValueOf(RequiredArg(args, 0))));
           return Variant();
         }},
    {.name = "Read",
     .call = [](ByteStream& s,
                std::span<Variant> args) { return BytesVariant(s.Read(CountArg(args))); }},
    {.name = "Write", .call = CallWrite},
    {.name = "ReadText",
     .call = [](ByteStream& s,
                std::span<Variant> args) { return Variant(s.ReadText(CountArg(args))); }},
    {.name = "Type",
     .get = [](ByteStream& s) { return Variant(s.Type()); },
     .let = [](ByteStream& s, const Variant& v) { s.SetType(CLng(ValueOf(v))); }},
    {.name = "Mode",
     .get = [](ByteStream& s) { return Variant(s.Mode()); },
     .let = [](ByteStream& s, const Variant& v) { s.SetMode(CLng(ValueOf(v))); }},
    {.name = "Charset",
     .get = [](ByteStream& s) { return Variant(s.Charset()); },
     .let = [](ByteStream& s, const Variant& v) { s.SetCharset(CStr(ValueOf(v))); }},
    {.name = "Position",
     .get = [](ByteStream& s) { return Variant(static_cast<int32_t>(s.Position())); },
     .let = [](ByteStream& s, const Variant& v) { s.SetPosition(CLng(ValueOf(v))); }},
    {.name = "Size", .get = [](ByteStream& s) { return Variant(static_cast<int32_t>(s.Size())); }},
    {.name = "EOS", .get = [](ByteStream& s) { return Variant(s.Position() == s.Size()); }},
};

}  // namespace

Variant ByteStream::Invoke(std::string_view name, std::span<Variant> args) {
  return InvokeMember<ByteStream>(kMembers, *this, name, args);
}

Variant ByteStream::GetProperty(std::string_view name) {
  return GetMember<ByteStream>(kMembers, *this, name);
}

void ByteStream::LetProperty(std::string_view name, const Variant& value) {
  LetMember<ByteStream>(kMembers, *this, name, value);
}

}  // namespace brisvane
