// Sessions by cookie, their time-out, and one request at a time per session.
#include <future>
#include <thread>
#include <vector>

#include "host/session_store.h"
#include "host/site_handler.h"
#include "tests/host/host_fixture.h"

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
  host::HostOptions options;
  options.session_timeout_minutes = 20;
  Start(options);
  LoopbackClient browser = Client();
  browser.Get("/admin/count.asp");
  server_->handler().sessions().AdvanceClockForTesting(std::chrono::minutes(19));
  EXPECT_EQ(browser.Get("/admin/count.asp").body, "[n:2]");
  server_->handler().sessions().AdvanceClockForTesting(std::chrono::minutes(21));
  EXPECT_EQ(browser.Get("/admin/count.asp").body, "[n:1]");

  browser.Get("/admin/abandon.asp");
  EXPECT_EQ(browser.Get("/admin/count.asp").body, "[n:1]");

  // Sweeping drops what has timed out.
  Client().Get("/admin/count.asp");
  server_->handler().sessions().AdvanceClockForTesting(std::chrono::minutes(30));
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

  // Different sessions are served side by side, whichever connection
  // thread reads their requests.
  probe_max_in_flight = 0;
  std::vector<std::future<HttpAnswer>> others;
  for (int i = 0; i < 4; ++i) {
    others.push_back(
        std::async(std::launch::async, [this] { return Client().Get("/admin/slow.asp"); }));
  }
  for (auto& f : others) EXPECT_EQ(f.get().body, "[slow]");
  EXPECT_GT(probe_max_in_flight.load(), 1);
}

TEST_F(SessionTest, TheIssuedCookieCountsAmongSeveral) {
  Probe("admin/count.asp", "5");
  Start();
  LoopbackClient browser = Client();
  browser.Get("/admin/count.asp");
  const std::string planted = std::string(host::kSessionCookieName) + "=" + std::string(32, 'b');
  LoopbackClient both = Client();
  both.set_cookie(planted + "; other=1; " + browser.cookie());
  EXPECT_EQ(both.Get("/admin/count.asp").body, "[n:2]");
  EXPECT_EQ(both.Get("/admin/count.asp", "Cookie: " + planted + "\r\n").body, "[n:3]");
  // A request that carries only foreign ones starts its own.
  LoopbackClient foreign = Client();
  foreign.set_cookie(planted);
  EXPECT_EQ(foreign.Get("/admin/count.asp").body, "[n:1]");
}

TEST_F(SessionTest, AnonymousFloodLeavesALoggedInSession) {
  Probe("admin/count.asp", "5");
  Probe("admin/login.asp", "5,21");
  host::HostOptions options;
  options.max_sessions = 20;
  options.max_anonymous_sessions = 10;
  Start(options);
  LoopbackClient admin = Client();
  EXPECT_EQ(admin.Get("/admin/login.asp").body, "[n:1]");  // renews the id
  for (int i = 0; i < 60; ++i) Client().Get("/admin/count.asp");
  EXPECT_EQ(admin.Get("/admin/count.asp").body, "[n:2]");
  EXPECT_EQ(server_->handler().sessions().size(), 11u);
}

TEST(SessionStoreTest, BoundedByEvictingTheLeastRecentlyUsed) {
  host::SessionStore store(std::chrono::seconds(1200), 3, 936);
  auto a = store.Create();
  auto b = store.Create();
  auto c = store.Create();
  EXPECT_TRUE(store.Find(a->id));  // a is now the most recent
  store.Create();
  EXPECT_EQ(store.size(), 3u);
  EXPECT_FALSE(store.Find(b->id));
  EXPECT_TRUE(store.Find(a->id));
  EXPECT_TRUE(store.Find(c->id));
  EXPECT_FALSE(store.Find("not-an-id"));
}

TEST(SessionStoreTest, AnonymousSessionsGoFirstAndHaveTheirOwnBound) {
  host::SessionStore store(std::chrono::seconds(1200), 100000, 936, 90000);
  auto admin = store.Renew(store.Create());
  auto second = store.Renew(store.Create());
  for (int i = 0; i < 100000; ++i) store.Create();
  EXPECT_EQ(store.anonymous_size(), 90000u);
  EXPECT_TRUE(store.Find(admin->id));
  EXPECT_TRUE(store.Find(second->id));

  // At the total bound with nothing anonymous left, the least recently
  // used renewed session goes.
  host::SessionStore small(std::chrono::seconds(1200), 2, 936);
  auto x = small.Renew(small.Create());
  auto y = small.Renew(small.Create());
  EXPECT_TRUE(small.Find(x->id));
  small.Create();
  EXPECT_TRUE(small.Find(x->id));
  EXPECT_FALSE(small.Find(y->id));
}

TEST(SessionStoreTest, ExpiredSessionsAreSweptAsTheStoreIsUsed) {
  host::SessionStore store(std::chrono::seconds(60), 1000, 936);
  for (int i = 0; i < 10; ++i) store.Create();
  auto kept = store.Renew(store.Create());
  store.AdvanceClockForTesting(std::chrono::seconds(61));
  auto fresh = store.Create();
  EXPECT_LT(store.size(), 12u);  // a few swept at once, not all
  for (int i = 0; i < 5; ++i) store.Find(fresh->id);
  EXPECT_EQ(store.size(), 1u);
  EXPECT_FALSE(store.Find(kept->id));
}

}  // namespace
}  // namespace brisvane::testing
