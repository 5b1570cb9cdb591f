#include "platform/xml_http.h"

#include <memory>

#include "platform/byte_array.h"
#include "platform/code_page.h"
#include "platform/http_fetch.h"
#include "values/member_table.h"
#include "values/object_factory.h"
#include "values/script_error.h"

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
  http::FetchResult result = http::Get(address_, fetch_limits_);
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

namespace {

Variant CallOpen(XmlHttpRequest& request, std::span<Variant> args) {
  const bool asynchronous = args.size() > 2 && !args[2].IsEmpty() && CBool(ValueOf(args[2]));
  request.Open(CStr(ValueOf(RequiredArg(args, 0))), CStr(ValueOf(RequiredArg(args, 1))),
               asynchronous);
  return Variant();
}

constexpr Member<XmlHttpRequest> kMembers[] = {
    {.name = "Open", .call = CallOpen},
    {.name = "Send",
     .call =
         [](XmlHttpRequest& request, std::span<Variant>) {
           request.Send();
           return Variant();
         }},
    {.name = "readyState", .get = [](XmlHttpRequest& r) { return Variant(r.ReadyState()); }},
    {.name = "status", .get = [](XmlHttpRequest& r) { return Variant(r.Status()); }},
    {.name = "responseBody",
     .get = [](XmlHttpRequest& r) { return BytesVariant(r.ResponseBody()); }},
};

}  // namespace

Variant XmlHttpRequest::Invoke(std::string_view name, std::span<Variant> args) {
  return InvokeMember<XmlHttpRequest>(kMembers, *this, name, args);
}

Variant XmlHttpRequest::GetProperty(std::string_view name) {
  return GetMember<XmlHttpRequest>(kMembers, *this, name);
}

void RegisterXmlHttpObjects() {
  for (std::string_view id : kProgIds) {
    RegisterProgId(id, [] { return ObjectRef(std::make_shared<XmlHttpRequest>()); });
  }
}

}  // namespace brisvane
