// Sessions by cookie, their time-out, and one request at a time per session.
#include <future>
#include <thread>
#include <vector>

#include "host/session_store.h"
#include "host/site_handler.h"
#include "tests/host/host_fixture.h"
#include "tests/host/manual_clock.h"

namespace brisvane::testing {
namespace {

class SessionTest : public HostFixture {};

TEST_F(SessionTest, CookieKeepsTheSessionAndIsGuarded) {
  Probe("admin/count.asp", "5");
  Start();
  LoopbackClient browser = Client();
  HttpAnswer first = browser.Get("/admin/count.asp");
  EXPECT_EQ(first.body, "[n:1]");
  const std::string set = first.Header("Set-Cookie");
  EXPECT_NE(set.find("HttpOnly"), std::string::npos);
  EXPECT_NE(set.find("SameSite=Strict"), std::string::npos);
  EXPECT_NE(set.find("Path=/"), std::string::npos);
  const std::string id = browser.cookie().substr(browser.cookie().find('=') + 1);
  EXPECT_EQ(id.size(), 32u);  // 128 bits in hexadecimal
  HttpAnswer second = browser.Get("/admin/count.asp");
  EXPECT_EQ(second.body, "[n:2]");
  EXPECT_EQ(second.Header("Set-Cookie"), "");

  // Another browser, and a forged or unknown cookie, start their own.
  EXPECT_EQ(Client().Get("/admin/count.asp").body, "[n:1]");
  LoopbackClient forged = Client();
  forged.set_cookie(std::string(host::kSessionCookieName) + "=" + std::string(32, 'a'));
  EXPECT_EQ(forged.Get("/admin/count.asp").body, "[n:1]");
  EXPECT_NE(forged.cookie().find(id), 0u);
}

TEST_F(SessionTest, IdleSessionsExpireAndAbandonedOnesEnd) {
  Probe("admin/count.asp", "5");
  Probe("admin/abandon.asp", "12");
  ManualClock clock;
  host::HostOptions options;
  options.session_timeout_minutes = 20;
  options.clock = clock.Clock();
  Start(options);
  LoopbackClient browser = Client();
  browser.Get("/admin/count.asp");
  clock.Advance(std::chrono::minutes(19));
  EXPECT_EQ(browser.Get("/admin/count.asp").body, "[n:2]");
  clock.Advance(std::chrono::minutes(21));
  EXPECT_EQ(browser.Get("/admin/count.asp").body, "[n:1]");

  browser.Get("/admin/abandon.asp");
  EXPECT_EQ(browser.Get("/admin/count.asp").body, "[n:1]");

  // Sweeping drops what has timed out.
  Client().Get("/admin/count.asp");
  clock.Advance(std::chrono::minutes(30));
  server_->handler().sessions().Sweep();
  EXPECT_EQ(server_->handler().sessions().size(), 0u);
}

TEST_F(SessionTest, RequestsOfOneSessionRunOneAtATime) {
  Probe("admin/slow.asp", "11");
  Start();
  LoopbackClient browser = Client();
  browser.Get("/admin/slow.asp");  // takes the cookie
  probe_max_in_flight = 0;
  std::vector<std::future<HttpAnswer>> same;
  for (int i = 0; i < 4; ++i) {
    same.push_back(std::async(std::launch::async, [&browser] {
      LoopbackClient copy = browser;
      return copy.Get("/admin/slow.asp");
    }));
  }
  for (auto& f : same) EXPECT_EQ(f.get().body, "[slow]");
  EXPECT_EQ(probe_max_in_flight.load(), 1);

  // Different sessions are served side by side. (Through the handler
  // itself: which worker thread takes which connection is up to the
  // server, and one thread serves its connections in turn.)
  probe_max_in_flight = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([this] {
      host::RequestInfo info;
      info.method = "GET";
      info.path = "/admin/slow.asp";
      server_->handler().Handle(std::move(info));
      global::ClearLastPageObject();
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_GT(probe_max_in_flight.load(), 1);
}

TEST(SessionStoreTest, BoundedByEvictingTheLeastRecentlyUsed) {
  ManualClock clock;
  host::SessionStore store(std::chrono::seconds(1200), 3, 936, clock.Clock());
  auto a = store.Create();
  clock.Advance(std::chrono::seconds(1));
  auto b = store.Create();
  clock.Advance(std::chrono::seconds(1));
  auto c = store.Create();
  clock.Advance(std::chrono::seconds(1));
  EXPECT_TRUE(store.Find(a->id));  // a is now the most recent
  store.Create();
  EXPECT_EQ(store.size(), 3u);
  EXPECT_FALSE(store.Find(b->id));
  EXPECT_TRUE(store.Find(a->id));
  EXPECT_TRUE(store.Find(c->id));
  EXPECT_FALSE(store.Find("not-an-id"));
}

}  // namespace
}  // namespace brisvane::testing
