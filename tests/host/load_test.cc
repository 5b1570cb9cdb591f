// The host under load: pages off the connection threads, each session's
// requests in order behind a bounded queue, and slow clients bounded.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

#include "host/site_handler.h"
#include "tests/host/host_fixture.h"
#include "tests/support/fixture_web_server.h"

namespace brisvane::testing {
namespace {

using namespace std::chrono_literals;

// Waits (bounded) until `done` holds; false when it never did.
template <typename Done>
bool Eventually(Done done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return done();
}

// A remote site whose page "/held" answers only once the test releases it.
class HeldRemote {
 public:
  HeldRemote() : released_(release_.get_future().share()) {
    web_.Handle("/held", [this](const httplib::Request&, httplib::Response& res) {
      ++arrived_;
      released_.wait_for(30s);
      res.set_content("late", "text/plain");
    });
  }
  ~HeldRemote() { Release(); }
  void Release() {
    if (!done_.exchange(true)) release_.set_value();
  }
  bool Arrived() const { return arrived_ > 0; }
  std::string Url() const { return web_.Url("/held"); }

 private:
  std::promise<void> release_;
  std::shared_future<void> released_;
  std::atomic<int> arrived_{0};
  std::atomic<bool> done_{false};
  FixtureWebServer web_;  // last: stopped before the rest goes
};

bool Pending(const std::future<HttpAnswer>& f) {
  return f.wait_for(0s) != std::future_status::ready;
}

class LoadTest : public HostFixture {
 protected:
  std::future<HttpAnswer> GetLater(const LoopbackClient& client, std::string target) {
    return std::async(std::launch::async, [copy = client, target = std::move(target)]() mutable {
      return copy.Get(target);
    });
  }
  host::SessionTurns& TurnsOf(const LoopbackClient& client) {
    const std::string id = client.cookie().substr(client.cookie().find('=') + 1);
    session_ = server_->handler().sessions().Find(id);
    return session_->turns;
  }

  HeldRemote remote_;
  std::shared_ptr<host::SessionData> session_;
};

TEST_F(LoadTest, ASlowPageDelaysOnlyItsOwnSession) {
  WriteSiteFile(site_, "css/a.css", "body{}");
  Probe("admin/fetch.asp", "20");
  Probe("admin/count.asp", "5");
  Probe("admin/login.asp", "3");
  host::HostOptions options;
  options.worker_threads = 1;  // one connection thread for every connection
  options.page_workers = 2;
  Start(options);
  LoopbackClient slow = Client();
  EXPECT_EQ(slow.Get("/admin/count.asp").body, "[n:1]");
  auto held = GetLater(slow, "/admin/fetch.asp?u=" + remote_.Url());
  ASSERT_TRUE(Eventually([&] { return remote_.Arrived(); }));
  auto behind = GetLater(slow, "/admin/count.asp");  // the same session waits its turn

  EXPECT_EQ(Client().Get("/css/a.css").body, "body{}");
  EXPECT_EQ(Client().Get("/admin/login.asp?word=in").body, "[word:in]");
  LoopbackClient other = Client();
  EXPECT_EQ(other.Get("/admin/count.asp").body, "[n:1]");
  EXPECT_EQ(other.Get("/admin/count.asp").body, "[n:2]");
  EXPECT_TRUE(Pending(held));
  EXPECT_TRUE(Pending(behind));

  remote_.Release();
  EXPECT_EQ(held.get().body, "[fetched:late]");
  EXPECT_EQ(behind.get().body, "[n:2]");
}

TEST_F(LoadTest, AFullSessionQueueAnswers503AtOnceAndTheRestInOrder) {
  Probe("admin/fetch.asp", "5,20");
  Probe("admin/count.asp", "5");
  host::HostOptions options;
  options.session_queue_limit = 2;
  access_log_ = true;
  Start(options);
  LoopbackClient browser = Client();
  browser.Get("/admin/count.asp");
  auto held = GetLater(browser, "/admin/fetch.asp?u=" + remote_.Url());
  ASSERT_TRUE(Eventually([&] { return remote_.Arrived(); }));
  host::SessionTurns& turns = TurnsOf(browser);
  auto second = GetLater(browser, "/admin/count.asp");
  ASSERT_TRUE(Eventually([&] { return turns.waiting() == 1; }));
  auto third = GetLater(browser, "/admin/count.asp");
  ASSERT_TRUE(Eventually([&] { return turns.waiting() == 2; }));

  ::testing::internal::CaptureStderr();
  LoopbackClient copy = browser;
  const HttpAnswer refused = copy.Get("/admin/count.asp");
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(refused.status, 503);
  EXPECT_FALSE(refused.Header("Retry-After").empty());
  EXPECT_NE(log.find("503"), std::string::npos) << log;
  EXPECT_NE(log.find("session queue full"), std::string::npos) << log;
  EXPECT_TRUE(Pending(held));

  remote_.Release();
  EXPECT_EQ(held.get().body, "[n:2][fetched:late]");
  EXPECT_EQ(second.get().body, "[n:3]");
  EXPECT_EQ(third.get().body, "[n:4]");
}

TEST_F(LoadTest, TricklingClientsOfOneAddressLeaveOthersServed) {
  WriteSiteFile(site_, "css/a.css", "body{}");
  Probe("admin/login.asp", "3");
  Start();
  std::vector<int> trickling;
  for (int i = 0; i < 520; ++i) {
    const int fd = ConnectLoopback(port());
    if (fd < 0) continue;
    send(fd, "GET /css/a.css HTTP/1.1\r\n", 25, MSG_NOSIGNAL | MSG_DONTWAIT);
    trickling.push_back(fd);
  }
  EXPECT_GT(trickling.size(), 500u);
  for (int round = 0; round < 3; ++round) {
    for (int fd : trickling) send(fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL | MSG_DONTWAIT);
    LoopbackClient elsewhere = Client();
    elsewhere.set_source("127.0.0.2");
    EXPECT_EQ(elsewhere.Get("/css/a.css").body, "body{}") << round;
    EXPECT_EQ(elsewhere.Get("/admin/login.asp?word=in").body, "[word:in]") << round;
  }
  for (int fd : trickling) close(fd);
}

// True when the server ends the connection while `next` trickles bytes,
// one every 100 ms for up to 8 s.
bool CutWhileTrickling(uint16_t port, const std::string& head, const char* next) {
  const int fd = ConnectLoopback(port);
  if (fd < 0) return false;
  send(fd, head.data(), head.size(), MSG_NOSIGNAL);
  bool cut = false;
  for (int i = 0; i < 80 && !cut; ++i) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) > 0) {
      char buf[256];
      cut = recv(fd, buf, sizeof buf, 0) <= 0;
    }
    if (!cut) cut = send(fd, next, std::strlen(next), MSG_NOSIGNAL) < 0;
  }
  close(fd);
  return cut;
}

TEST_F(LoadTest, HeadersAndBodiesHaveDeadlinesHoweverOftenBytesCome) {
  Probe("admin/w.asp", "3");
  host::HostOptions options;
  options.header_timeout_seconds = 1;
  options.body_timeout_seconds = 1;
  Start(options);
  EXPECT_TRUE(CutWhileTrickling(port(), "GET /admin/w.asp HTTP/1.1\r\n", "X-Slow: 1\r\n"));
  EXPECT_TRUE(CutWhileTrickling(port(), "GET /admin/w.asp?word=", "a"));
  EXPECT_TRUE(CutWhileTrickling(port(),
                                "POST /admin/w.asp HTTP/1.1\r\nHost: x\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\n"
                                "Content-Length: 100000\r\n\r\nword=",
                                "a"));
  // A request sent at once is served, on a connection kept alive past
  // the header deadline.
  const int fd = ConnectLoopback(port());
  const std::string get = "GET /admin/w.asp?word=ok HTTP/1.1\r\nHost: x\r\n\r\n";
  for (int i = 0; i < 3; ++i) {
    if (i) std::this_thread::sleep_for(700ms);
    send(fd, get.data(), get.size(), MSG_NOSIGNAL);
    std::string answer;
    while (answer.find("[word:ok]") == std::string::npos) {
      pollfd p{fd, POLLIN, 0};
      char buf[4096];
      if (poll(&p, 1, 5000) <= 0) break;
      const ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      answer.append(buf, static_cast<size_t>(n));
    }
    EXPECT_NE(answer.find("[word:ok]"), std::string::npos) << i;
  }
  close(fd);
}

}  // namespace
}  // namespace brisvane::testing
