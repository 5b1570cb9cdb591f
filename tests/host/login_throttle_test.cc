// The host's failed-login counts: their window and the bound on their
// number.
#include "host/login_throttle.h"

#include <gtest/gtest.h>

#include <string>

namespace brisvane::host {
namespace {

class LoginThrottleTest : public ::testing::Test {
 protected:
  LoginThrottleTable Table(size_t max_entries) {
    LoginThrottleLimits limits;
    limits.max_failures = 3;
    limits.window = std::chrono::seconds(60);
    limits.max_entries = max_entries;
    return LoginThrottleTable(limits, [this] { return now_; });
  }
  std::chrono::steady_clock::time_point now_{};
};

TEST_F(LoginThrottleTest, AFloodOfNewAddressesAndNamesStaysBoundedAndKeepsTheCountsNearTheirBound) {
  LoginThrottleTable table = Table(4);
  for (int i = 0; i < 3; ++i) table.CountFailure("203.0.113.1", "admin");
  ASSERT_TRUE(table.Refuses("203.0.113.1", "someone"));
  ASSERT_TRUE(table.Refuses("198.51.100.1", "Admin"));
  for (int i = 0; i < 1000; ++i) {
    table.CountFailure("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256),
                       "name" + std::to_string(i));
    ASSERT_LE(table.Size(), 8u);
  }
  EXPECT_TRUE(table.Refuses("203.0.113.1", "someone"));
  EXPECT_TRUE(table.Refuses("198.51.100.1", "ADMIN"));
  EXPECT_FALSE(table.Refuses("10.0.3.231", "name999"));  // one failure each
}

TEST_F(LoginThrottleTest, CountsWhoseWindowHasPassedGoFirstAndStartAfresh) {
  LoginThrottleTable table = Table(2);
  for (int i = 0; i < 3; ++i) table.CountFailure("a", "x");
  table.CountFailure("b", "y");
  now_ += std::chrono::seconds(60);
  EXPECT_FALSE(table.Refuses("a", "x"));
  table.CountFailure("c", "z");  // the full tables drop what has expired
  EXPECT_EQ(table.Size(), 2u);
  table.CountFailure("c", "z");
  table.CountFailure("c", "z");
  EXPECT_TRUE(table.Refuses("c", "other"));
  table.CountSuccess("Z");  // clears the name, not the address
  EXPECT_FALSE(table.Refuses("d", "z"));
  EXPECT_TRUE(table.Refuses("c", "other"));
}

}  // namespace
}  // namespace brisvane::host
