// The server-page host objects of one request, as the component sees them.
// The real HTTP host and the tests' in-memory host both implement these.
//
// Threads: a request's objects are created, used and dropped on the one
// thread that serves the request. Application is shared by all sessions and
// must be safe to use from several threads.
//
// Text: every text crossing these interfaces is UTF-8. The host decodes
// request values and encodes the response body in the code page in force.
#ifndef BRISVANE_FRAME_HOST_OBJECTS_H_
#define BRISVANE_FRAME_HOST_OBJECTS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "values/object.h"
#include "values/variant.h"

namespace brisvane {

// Query-string or form values. Names match without regard to letter case.
class RequestCollection {
 public:
  virtual ~RequestCollection() = default;
  // The value; a name sent several times gives its values joined by ", ";
  // the empty text when absent.
  virtual std::string Item(std::string_view name) const = 0;
  // Number of values sent under the name (0 when absent).
  virtual int Count(std::string_view name) const = 0;
  // The index-th value (1 to Count); raises Subscript out of range outside.
  virtual std::string Item(std::string_view name, int index) const = 0;
  // True when the name was sent at all (even with an empty value).
  virtual bool Has(std::string_view name) const = 0;
};

class Request : public Object {
 public:
  std::string_view TypeName() const override { return "Request"; }
  virtual const RequestCollection& QueryString() const = 0;
  virtual const RequestCollection& Form() const = 0;
  // Request(name): the query string first, then the form.
  std::string Item(std::string_view name) const;
  // "REMOTE_ADDR" and the other server variables; "" when unknown.
  virtual std::string ServerVariables(std::string_view name) const = 0;
};

class Response : public Object {
 public:
  std::string_view TypeName() const override { return "Response"; }
  // Appends text to the output (discarded once the response has ended).
  virtual void Write(std::string_view text) = 0;
  // Appends bytes unchanged.
  virtual void BinaryWrite(std::string_view bytes) = 0;
  // Sends what was written and ends the page: later writes are discarded.
  virtual void End() = 0;
  virtual bool Ended() const = 0;

  virtual void SetBuffer(bool buffer) = 0;
  virtual void SetContentType(std::string_view type) = 0;
  // The headers below raise an error once output has been sent.
  virtual void SetExpires(int32_t minutes) = 0;
  virtual void SetExpiresAbsolute(DateValue when) = 0;
  virtual void SetCacheControl(std::string_view value) = 0;
  virtual void AddHeader(std::string_view name, std::string_view value) = 0;
  // 65001 makes the response text UTF-8 from then on; 936 GBK.
  virtual void SetCodePage(int32_t code_page) = 0;
  virtual int32_t CodePage() const = 0;
};

class Session : public Object {
 public:
  std::string_view TypeName() const override { return "Session"; }
  // The value stored under the name (case-insensitive); Empty when none.
  virtual Variant Get(std::string_view name) const = 0;
  virtual void Set(std::string_view name, const Variant& value) = 0;
  virtual void Remove(std::string_view name) = 0;
  // Ends the session once the current request is done.
  virtual void Abandon() = 0;
  // Keeps the values under a new session id from this answer on, so that an
  // id known before a login is worth nothing after it.
  virtual void RenewId() = 0;
  virtual void SetCodePage(int32_t code_page) = 0;
  virtual int32_t CodePage() const = 0;
};

// Failed logins counted per client address and per account name, so that
// passwords cannot be guessed at any rate. Shared by every session: safe to
// use from several threads.
class LoginThrottle {
 public:
  virtual ~LoginThrottle() = default;
  // True while the address or the name has had too many failures within
  // the host's window: the attempt is refused unchecked.
  virtual bool Refuses(std::string_view address, std::string_view name) = 0;
  virtual void CountFailure(std::string_view address, std::string_view name) = 0;
  // A successful login clears the name's count.
  virtual void CountSuccess(std::string_view name) = 0;
};

class Server : public Object {
 public:
  std::string_view TypeName() const override { return "Server"; }
  // The file path of an address relative to the requesting page's folder;
  // "../" reaches the site's root folder and never above it (an error).
  virtual std::string MapPath(std::string_view path) const = 0;
  // A new platform object by program identifier (case-insensitive); raises
  // an error for an identifier that is not implemented.
  virtual ObjectRef CreateObject(std::string_view prog_id) = 0;
  // Percent-encodes text for an address, in the code page in force.
  virtual std::string URLEncode(std::string_view text) const = 0;
  virtual void SetScriptTimeout(int32_t seconds) = 0;
  virtual int32_t ScriptTimeout() const = 0;
  // The seconds the page may run: ScriptTimeout, capped by the host's own
  // maximum (pages set months where they mean "as long as it takes").
  virtual int32_t ScriptTimeLimit() const = 0;
  // True once the page has run longer than ScriptTimeLimit. Nothing is
  // interrupted by it: a page ends only where it asks (frame/safe_point.h).
  virtual bool ScriptTimedOut() const = 0;
  // The host's count of failed logins; nullptr when the host keeps none.
  virtual LoginThrottle* Throttle() = 0;
};

class Application : public Object {
 public:
  std::string_view TypeName() const override { return "Application"; }
  virtual Variant Get(std::string_view name) const = 0;
  virtual void Set(std::string_view name, const Variant& value) = 0;
};

// The per-call object context: the host objects by name ("Application",
// "Server", "Session", "Request", "Response"); Nothing when absent.
class ObjectContext : public Object {
 public:
  std::string_view TypeName() const override { return "ObjectContext"; }
  virtual ObjectRef Item(std::string_view name) const = 0;
};

}  // namespace brisvane

#endif  // BRISVANE_FRAME_HOST_OBJECTS_H_
