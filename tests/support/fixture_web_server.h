// A small web server for tests, in the test process on 127.0.0.1 with an
// ephemeral port: fixed pages by path (any bytes, any status), redirects,
// and handlers of a test's own. It records the address of every request.
// Only tests that link cpp-httplib include this header.
#ifndef BRISVANE_TESTS_SUPPORT_FIXTURE_WEB_SERVER_H_
#define BRISVANE_TESTS_SUPPORT_FIXTURE_WEB_SERVER_H_

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace brisvane::testing {

class FixtureWebServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  FixtureWebServer() {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      Handler handler;
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(req.target);
        auto it = handlers_.find(req.path);
        if (it != handlers_.end()) handler = it->second;
      }
      if (handler) {
        handler(req, res);
      } else {
        res.status = 404;
        res.set_content("not found", "text/plain");
      }
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("fixture web server: cannot bind 127.0.0.1");
    thread_ = std::thread([this] {
      server_.listen_after_bind();
      listen_ended_ = true;
    });
    WaitUntilListening();
  }
  ~FixtureWebServer() {
    server_.stop();
    thread_.join();
  }
  FixtureWebServer(const FixtureWebServer&) = delete;
  FixtureWebServer& operator=(const FixtureWebServer&) = delete;

  void Handle(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
  }
  // `body` holds the bytes as sent, in whatever encoding the test chose.
  void Page(const std::string& path, std::string body, int status = 200,
            std::string content_type = "text/html") {
    Handle(path, [body = std::move(body), status, content_type](const httplib::Request&,
                                                                httplib::Response& res) {
      res.status = status;
      res.set_content(body, content_type.c_str());
    });
  }
  void Redirect(const std::string& path, std::string location, int status = 302) {
    Handle(path, [location = std::move(location), status](const httplib::Request&,
                                                          httplib::Response& res) {
      res.status = status;
      res.set_header("Location", location);
    });
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Without the scheme, as the gatherers store addresses.
  std::string HostAndPort() const { return "127.0.0.1:" + std::to_string(port_); }
  // The request targets (path and query as sent), in arrival order.
  std::vector<std::string> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  void ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
  }

 private:
  // Waits until the server listens; a listen that ends first, or takes
  // longer than any start on loopback should, is a failure of the fixture.
  void WaitUntilListening() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!server_.is_running()) {
      if (listen_ended_ || std::chrono::steady_clock::now() > deadline) {
        server_.stop();
        thread_.join();
        throw std::runtime_error("fixture web server: cannot listen on 127.0.0.1");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  httplib::Server server_;
  int port_ = 0;
  std::atomic<bool> listen_ended_ = false;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Handler> handlers_;
  std::vector<std::string> requests_;
};

// A loopback port held for the object's life, so that no other server can
// take it: bound only, it refuses connections; bound and listening, it is a
// port some other program already serves.
class HeldPort {
 public:
  enum class Mode { kRefusing, kListening };
  explicit HeldPort(Mode mode = Mode::kRefusing)
      : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        (mode == Mode::kRefusing || listen(fd_, 1) == 0) &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
      port_ = ntohs(addr.sin_port);
    }
  }
  ~HeldPort() {
    if (fd_ >= 0) close(fd_);
  }
  HeldPort(const HeldPort&) = delete;
  HeldPort& operator=(const HeldPort&) = delete;
  uint16_t port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  int fd_;
  uint16_t port_ = 0;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_SUPPORT_FIXTURE_WEB_SERVER_H_
