// One bounded HTTP GET, the transport under the XMLHTTP objects. The bounds
// protect the request thread from a remote site: only http and https (also
// on every redirect), a redirect limit, connect and low-speed time-outs, a
// total time-out and a cap on the body's bytes after content decoding.
//
// Threads: any thread may fetch.
#ifndef BRISVANE_PLATFORM_HTTP_FETCH_H_
#define BRISVANE_PLATFORM_HTTP_FETCH_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace brisvane::http {

// Each bound is a named setting with a default. The host passes its own
// through the request objects it creates (platform/platform_objects.h);
// tests make them short on the objects they create.
struct FetchLimits {
  int max_redirects = 5;
  int64_t connect_timeout_ms = 10'000;
  // A transfer slower than low_speed_bytes per second for low_speed_seconds
  // is abandoned.
  int64_t low_speed_bytes = 64;
  int64_t low_speed_seconds = 20;
  int64_t total_timeout_ms = 60'000;
  int64_t max_body_bytes = 8 * 1024 * 1024;
};

struct FetchResult {
  long status = 0;
  std::string body;  // raw bytes, content encoding undone
};

// The address as it goes on the wire: characters outside printable ASCII
// are percent-encoded as bytes of `code_page` (the pages hand over text with
// a keyword as typed). Raises a platform error unless the address is a
// well-formed http or https address with a host.
std::string CheckedAddress(std::string_view address, int code_page);

// GETs a checked address with no request headers of its own. Raises a
// platform error with the transport's description when no answer arrives
// within the limits; any status is an answer.
FetchResult Get(const std::string& checked_address, const FetchLimits& limits);

}  // namespace brisvane::http

#endif  // BRISVANE_PLATFORM_HTTP_FETCH_H_
