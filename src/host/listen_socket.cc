#include "listen_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brisvane::host {
namespace {

std::string Where(const std::string& address, uint16_t port) {
  const bool v6 = address.find(':') != std::string::npos;
  return (v6 ? "[" + address + "]" : address) + ":" + std::to_string(port);
}

// The socket address for a numeric address; false when it is none.
bool SocketAddress(const std::string& address, uint16_t port, sockaddr_storage* addr,
                   socklen_t* length) {
  *addr = {};
  if (address.find(':') != std::string::npos) {
    auto* a6 = reinterpret_cast<sockaddr_in6*>(addr);
    a6->sin6_family = AF_INET6;
    a6->sin6_port = htons(port);
    *length = sizeof *a6;
    return inet_pton(AF_INET6, address.c_str(), &a6->sin6_addr) == 1;
  }
  auto* a4 = reinterpret_cast<sockaddr_in*>(addr);
  a4->sin_family = AF_INET;
  a4->sin_port = htons(port);
  *length = sizeof *a4;
  return inet_pton(AF_INET, address.c_str(), &a4->sin_addr) == 1;
}

uint16_t BoundPort(int fd) {
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0) return 0;
  if (bound.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6*>(&bound)->sin6_port);
  }
  return ntohs(reinterpret_cast<const sockaddr_in*>(&bound)->sin_port);
}

}  // namespace

ListenSocket OpenListenSocket(const std::string& address, uint16_t port, std::string* error) {
  ListenSocket result;
  sockaddr_storage addr;
  socklen_t length = 0;
  if (!SocketAddress(address, port, &addr, &length)) {
    *error = "cannot listen on " + Where(address, port) + ": not a numeric IP address";
    return result;
  }
  const int fd = socket(addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int on = 1;
  const bool ok = fd >= 0 && setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
                  (addr.ss_family != AF_INET6 ||
                   setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on) == 0) &&
                  bind(fd, reinterpret_cast<const sockaddr*>(&addr), length) == 0 &&
                  listen(fd, SOMAXCONN) == 0;
  if (!ok) {
    *error = "cannot listen on " + Where(address, port) + ": " + std::strerror(errno);
    if (fd >= 0) close(fd);
    return result;
  }
  result.fd = fd;
  result.port = BoundPort(fd);
  return result;
}

std::string BrowserUrl(const std::string& address, uint16_t port) {
  std::string host = address;
  if (address == "0.0.0.0") host = "127.0.0.1";
  if (address == "::") host = "::1";
  return "http://" + Where(host, port) + "/";
}

}  // namespace brisvane::host
