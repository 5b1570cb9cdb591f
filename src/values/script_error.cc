#include "values/script_error.h"

namespace brisvane {

const char* RuntimeErrorText(int32_t number) {
  switch (number) {
    case kErrInvalidCall:
      return "Invalid procedure call or argument";
    case kErrOverflow:
      return "Overflow";
    case kErrSubscript:
      return "Subscript out of range";
    case kErrDivisionByZero:
      return "Division by zero";
    case kErrTypeMismatch:
      return "Type mismatch";
    case kErrInvalidNull:
      return "Invalid use of Null";
    case kErrObjectRequired:
      return "Object required";
    case kErrNoMember:
      return "Object doesn't support this property or method";
    case kErrCannotCreate:
      return "ActiveX component can't create object";
    case kErrWrongArgCount:
      return "Wrong number of arguments or invalid property assignment";
    default:
      return "";
  }
}

void RaiseRuntime(int32_t number) { throw ScriptError(number, RuntimeErrorText(number)); }

void RaisePlatform(std::string description, std::string source) {
  throw ScriptError(kErrPlatform, std::move(description), std::move(source));
}

void RaiseEndResponse() { throw ScriptError(kEndResponseSignal, std::string()); }

}  // namespace brisvane
