#include "platform/xml_http.h"

#include <memory>

#include "platform/byte_array.h"
#include "platform/code_page.h"
#include "platform/http_fetch.h"
#include "runtime/object_factory.h"
#include "runtime/script_error.h"

namespace brisvane {
namespace {

constexpr const char* kSource = "msxml3.dll";

// The version-independent identifiers only: the versioned ones the pages
// try first are not this object, so their creation fails as it would where
// that version is not installed.
constexpr std::string_view kProgIds[] = {"MSXML2.XMLHTTP", "Microsoft.XMLHTTP"};

[[noreturn]] void RaiseNotReady() {
  RaisePlatform("The data necessary to complete this operation is not yet available.", kSource);
}

const Variant& Arg(std::span<Variant> args, size_t i) {
  if (i >= args.size()) RaiseRuntime(kErrWrongArgCount);
  return args[i];
}

}  // namespace

void XmlHttpRequest::Open(std::string_view method, std::string_view address, bool asynchronous) {
  if (!NamesEqual(method, "GET")) RaisePlatform("Only the GET method is supported.", kSource);
  if (asynchronous) RaisePlatform("Only synchronous requests are supported.", kSource);
  address_ = http::CheckedAddress(address, codepage::AnsiCodePage());
  status_ = 0;
  body_.clear();
  ready_state_ = kOpened;
}

void XmlHttpRequest::Send() {
  if (ready_state_ != kOpened) RaisePlatform("Unspecified error", kSource);
  http::FetchResult result = http::Get(address_, http::CurrentFetchLimits());
  status_ = static_cast<int32_t>(result.status);
  body_ = std::move(result.body);
  ready_state_ = kCompleted;
}

void XmlHttpRequest::RequireCompleted() const {
  if (ready_state_ != kCompleted) RaiseNotReady();
}

int32_t XmlHttpRequest::Status() const {
  RequireCompleted();
  return status_;
}

const std::string& XmlHttpRequest::ResponseBody() const {
  RequireCompleted();
  return body_;
}

Variant XmlHttpRequest::Invoke(std::string_view name, std::span<Variant> args) {
  if (NamesEqual(name, "Open")) {
    const bool asynchronous = args.size() > 2 && !args[2].IsEmpty() && CBool(ValueOf(args[2]));
    Open(CStr(ValueOf(Arg(args, 0))), CStr(ValueOf(Arg(args, 1))), asynchronous);
    return Variant();
  }
  if (NamesEqual(name, "Send")) {
    Send();
    return Variant();
  }
  if (args.empty()) return GetProperty(name);
  RaiseRuntime(kErrNoMember);
}

Variant XmlHttpRequest::GetProperty(std::string_view name) {
  if (NamesEqual(name, "readyState")) return Variant(ready_state_);
  if (NamesEqual(name, "status")) return Variant(Status());
  if (NamesEqual(name, "responseBody")) return BytesVariant(ResponseBody());
  RaiseRuntime(kErrNoMember);
}

void RegisterXmlHttpObjects() {
  for (std::string_view id : kProgIds) {
    RegisterProgId(id, [] { return ObjectRef(std::make_shared<XmlHttpRequest>()); });
  }
}

}  // namespace brisvane
