// The XMLHTTP request object the gathering pages create by program
// identifier: a synchronous GET of one address, with the completion state,
// the status code and the raw body of the answer. Transport and bounds are
// platform/http_fetch.h.
//
// Threads: one object belongs to one request's thread.
#ifndef BRISVANE_PLATFORM_XML_HTTP_H_
#define BRISVANE_PLATFORM_XML_HTTP_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/http_fetch.h"
#include "values/object.h"
#include "values/variant.h"

namespace brisvane {

class XmlHttpRequest : public Object {
 public:
  static constexpr int32_t kUninitialized = 0;
  static constexpr int32_t kOpened = 1;
  static constexpr int32_t kCompleted = 4;

  std::string_view TypeName() const override { return "XMLHTTP"; }

  // Only synchronous GET: another method or the asynchronous flag raises.
  // A malformed address, or one that is not http or https, raises here.
  void Open(std::string_view method, std::string_view address, bool asynchronous);
  // Fetches; raises the transport's error when no answer arrived.
  void Send();

  int32_t ReadyState() const { return ready_state_; }
  // Both raise until an answer has arrived.
  int32_t Status() const;
  const std::string& ResponseBody() const;

  // The bounds every Send fetches under.
  const http::FetchLimits& fetch_limits() const { return fetch_limits_; }
  void SetFetchLimits(const http::FetchLimits& limits) { fetch_limits_ = limits; }

  // Late binding: open, send, readyState, status, responseBody.
  Variant Invoke(std::string_view name, std::span<Variant> args) override;
  Variant GetProperty(std::string_view name) override;

 private:
  void RequireCompleted() const;

  int32_t ready_state_ = kUninitialized;
  std::string address_;
  int32_t status_ = 0;
  std::string body_;
  http::FetchLimits fetch_limits_;
};

// Registers the program identifiers of the request object we implement.
void RegisterXmlHttpObjects();

}  // namespace brisvane

#endif  // BRISVANE_PLATFORM_XML_HTTP_H_
