// The host's listening socket, opened before the HTTP server starts so that
// a failure to listen is told with its cause, and the address is announced
// only once it is really ours.
#ifndef BRISVANE_HOST_LISTEN_SOCKET_H_
#define BRISVANE_HOST_LISTEN_SOCKET_H_

#include <cstdint>
#include <string>

namespace brisvane::host {

struct ListenSocket {
  int fd = -1;
  uint16_t port = 0;  // the port bound, also when 0 was asked for
};

// Binds `address` (IPv4 or IPv6, numeric) and `port` and listens. On
// failure returns fd -1 with one line in `error`: the address, the port
// and the reason ("cannot listen on 127.0.0.1:8080: Address already in
// use").
ListenSocket OpenListenSocket(const std::string& address, uint16_t port, std::string* error);

// "http://127.0.0.1:8080/" for an address and port as a browser takes
// them: an IPv6 address in brackets, the any-address as the loopback one.
std::string BrowserUrl(const std::string& address, uint16_t port);

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_LISTEN_SOCKET_H_
