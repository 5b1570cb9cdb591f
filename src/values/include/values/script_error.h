// Errors raised inside the component. Every failure a page can meet (a
// conversion, a host object, the database, a platform object) becomes a
// ScriptError carrying a number and the description its source reports;
// the error trap of the running procedure decides what happens to it.
#ifndef BRISVANE_VALUES_SCRIPT_ERROR_H_
#define BRISVANE_VALUES_SCRIPT_ERROR_H_

#include <cstdint>
#include <stdexcept>
#include <string>

namespace brisvane {

// Classic runtime error numbers and their texts.
inline constexpr int32_t kErrInvalidCall = 5;       // "Invalid procedure call or argument"
inline constexpr int32_t kErrOverflow = 6;          // "Overflow"
inline constexpr int32_t kErrSubscript = 9;         // "Subscript out of range"
inline constexpr int32_t kErrDivisionByZero = 11;   // "Division by zero"
inline constexpr int32_t kErrTypeMismatch = 13;     // "Type mismatch"
inline constexpr int32_t kErrInvalidNull = 94;      // "Invalid use of Null"
inline constexpr int32_t kErrObjectRequired = 424;  // "Object required"
inline constexpr int32_t kErrNoMember = 438;  // "Object doesn't support this property or method"
inline constexpr int32_t kErrCannotCreate = 429;  // "ActiveX component can't create object"
inline constexpr int32_t kErrWrongArgCount =
    450;  // "Wrong number of arguments or invalid property assignment"
// A failure reported by a platform object or a library (database, file,
// code page, HTTP client); the description is the library's own.
inline constexpr int32_t kErrPlatform = -2147467259;  // 0x80004005

// Raised right after a page has ended the response early. Every trap passes
// it on unlogged, so no further code of that call chain runs.
inline constexpr int32_t kEndResponseSignal = -13572468;

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int32_t number, std::string description, std::string source = {})
      : std::runtime_error(description),
        number_(number),
        description_(std::move(description)),
        source_(std::move(source)) {}

  int32_t number() const { return number_; }
  const std::string& description() const { return description_; }
  const std::string& source() const { return source_; }
  bool IsEndResponse() const { return number_ == kEndResponseSignal; }

 private:
  int32_t number_;
  std::string description_;
  std::string source_;
};

// The classic description of a runtime error number ("" when unknown).
const char* RuntimeErrorText(int32_t number);

// Throws the runtime error with its classic description.
[[noreturn]] void RaiseRuntime(int32_t number);
// Throws a platform failure with the library's own description.
[[noreturn]] void RaisePlatform(std::string description, std::string source = {});
// Throws the end-of-response signal: the number alone, no description.
[[noreturn]] void RaiseEndResponse();

}  // namespace brisvane

#endif  // BRISVANE_VALUES_SCRIPT_ERROR_H_
