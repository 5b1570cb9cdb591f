// A small HTTP/1.1 client for host tests: one request per connection, sent
// as raw bytes to 127.0.0.1 (so a test can send paths and headers that
// ordinary clients would tidy up), the answer read until the server closes.
#ifndef BRISVANE_TESTS_HOST_LOOPBACK_CLIENT_H_
#define BRISVANE_TESTS_HOST_LOOPBACK_CLIENT_H_

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "values/object.h"

namespace brisvane::testing {

struct HttpAnswer {
  int status = 0;  // 0 when the connection failed or closed early
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  std::string Header(std::string_view name) const {
    for (const auto& [k, v] : headers) {
      if (NamesEqual(k, name)) return v;
    }
    return {};
  }
  std::vector<std::string> Headers(std::string_view name) const {
    std::vector<std::string> found;
    for (const auto& [k, v] : headers) {
      if (NamesEqual(k, name)) found.push_back(v);
    }
    return found;
  }
};

// A socket connected to 127.0.0.1:`port`, from the loopback address
// `source` when given (any of 127.0.0.0/8 works); -1 on failure.
inline int ConnectLoopback(uint16_t port, const char* source = nullptr) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (source) {
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, source, &from.sin_addr);
    if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
      close(fd);
      return -1;
    }
  }
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Sends `raw` (a whole request) and reads the answer; gives up after
// `timeout_ms` without data.
inline std::string SendRaw(uint16_t port, const std::string& raw, int timeout_ms = 10000,
                           const char* source = nullptr) {
  const int fd = ConnectLoopback(port, source);
  if (fd < 0) return {};
  std::string answer;
  {
    size_t sent = 0;
    while (sent < raw.size()) {
      const ssize_t n = send(fd, raw.data() + sent, raw.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    char buf[65536];
    while (true) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, timeout_ms) <= 0) break;
      const ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      answer.append(buf, static_cast<size_t>(n));
    }
  }
  close(fd);
  return answer;
}

inline HttpAnswer ParseAnswer(const std::string& raw) {
  HttpAnswer a;
  const size_t head_end = raw.find("\r\n\r\n");
  if (raw.rfind("HTTP/1.", 0) != 0 || head_end == std::string::npos) return a;
  a.status = std::atoi(raw.c_str() + 9);
  size_t pos = raw.find("\r\n") + 2;
  while (pos < head_end) {
    const size_t end = raw.find("\r\n", pos);
    const std::string line = raw.substr(pos, end - pos);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
      size_t v = colon + 1;
      while (v < line.size() && line[v] == ' ') ++v;
      a.headers.emplace_back(line.substr(0, colon), line.substr(v));
    }
    pos = end + 2;
  }
  a.body = raw.substr(head_end + 4);
  return a;
}

// A browser of one session: keeps the session cookie it was given.
class LoopbackClient {
 public:
  explicit LoopbackClient(uint16_t port) : port_(port) {}

  HttpAnswer Get(const std::string& target, const std::string& extra_headers = "") {
    return Send("GET " + target + " HTTP/1.1\r\n" + extra_headers, "");
  }
  HttpAnswer Post(const std::string& target, const std::string& body,
                  const std::string& type = "application/x-www-form-urlencoded",
                  const std::string& extra_headers = "") {
    return Send("POST " + target + " HTTP/1.1\r\nContent-Type: " + type + "\r\n" + extra_headers,
                body);
  }
  const std::string& cookie() const { return cookie_; }
  void set_cookie(std::string c) { cookie_ = std::move(c); }
  // Connects from another loopback address than 127.0.0.1.
  void set_source(const char* source) { source_ = source; }

 private:
  HttpAnswer Send(std::string head, const std::string& body) {
    head += "Host: 127.0.0.1\r\nConnection: close\r\n";
    if (!cookie_.empty()) head += "Cookie: " + cookie_ + "\r\n";
    if (!body.empty() || head.rfind("POST", 0) == 0) {
      head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    HttpAnswer a = ParseAnswer(SendRaw(port_, head + "\r\n" + body, 10000, source_));
    const std::string set = a.Header("Set-Cookie");
    if (!set.empty()) cookie_ = set.substr(0, set.find(';'));
    return a;
  }

  uint16_t port_;
  std::string cookie_;
  const char* source_ = nullptr;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_HOST_LOOPBACK_CLIENT_H_
