#include "platform/http_fetch.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "platform/code_page.h"
#include "values/script_error.h"

namespace brisvane::http {
namespace {

constexpr const char* kSource = "XMLHTTP";
constexpr const char* kAllowedProtocols = "http,https";

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

std::string UrlPart(CURLU* url, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(url, part, &value, 0) != CURLUE_OK || !value) return "";
  std::string out(value);
  curl_free(value);
  return out;
}

// Percent-encodes the bytes a request line cannot carry as they stand.
std::string EscapeForWire(std::string_view bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) {
    if (c <= 0x20 || c >= 0x7F) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

struct Sink {
  std::string body;
  int64_t cap = 0;
  bool over_cap = false;
};

// Counts the decoded body; returning less than offered stops the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t n = size * count;
  if (static_cast<int64_t>(sink->body.size() + n) > sink->cap) {
    sink->over_cap = true;
    return 0;
  }
  sink->body.append(data, n);
  return n;
}

void ApplyLimits(CURL* curl, const FetchLimits& limits, Sink* sink, char* error_buffer) {
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, limits.max_redirects > 0 ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(limits.max_redirects));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect_timeout_ms));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total_timeout_ms));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.low_speed_bytes));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.low_speed_seconds));
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_body_bytes));
  // Settings come from the site alone: no proxy taken from the environment.
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  // Compressed answers are decoded, and the cap counts the decoded bytes.
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, sink);
}

}  // namespace

std::string CheckedAddress(std::string_view address, int code_page) {
  InitCurlOnce();
  const std::string wire = EscapeForWire(codepage::Encode(address, code_page));
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  if (!url) RaisePlatform("Out of memory", kSource);
  const CURLUcode rc = curl_url_set(url.get(), CURLUPART_URL, wire.c_str(), 0);
  if (rc != CURLUE_OK) {
    RaisePlatform(std::string("The URL is invalid: ") + curl_url_strerror(rc), kSource);
  }
  const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") {
    RaisePlatform("The URL uses a scheme that is not supported: " + scheme, kSource);
  }
  if (UrlPart(url.get(), CURLUPART_HOST).empty()) RaisePlatform("The URL has no host", kSource);
  return UrlPart(url.get(), CURLUPART_URL);
}

FetchResult Get(const std::string& checked_address, const FetchLimits& limits) {
  InitCurlOnce();
  std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
  if (!curl) RaisePlatform("Out of memory", kSource);
  Sink sink;
  sink.cap = limits.max_body_bytes;
  char error_buffer[CURL_ERROR_SIZE] = {0};
  ApplyLimits(curl.get(), limits, &sink, error_buffer);
  curl_easy_setopt(curl.get(), CURLOPT_URL, checked_address.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_HTTPGET, 1L);
  const CURLcode rc = curl_easy_perform(curl.get());
  if (rc != CURLE_OK) {
    if (sink.over_cap || rc == CURLE_FILESIZE_EXCEEDED) {
      RaisePlatform("The answer is larger than " + std::to_string(limits.max_body_bytes) + " bytes",
                    kSource);
    }
    std::string text = curl_easy_strerror(rc);
    if (error_buffer[0]) text += std::string(": ") + error_buffer;
    RaisePlatform(text, kSource);
  }
  FetchResult result;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.status);
  result.body = std::move(sink.body);
  return result;
}

}  // namespace brisvane::http
