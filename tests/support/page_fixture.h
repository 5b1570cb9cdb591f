// The ground page tests stand on: the installed component, a temporary
// site with an in-memory host bound to this thread, the page under test,
// and its blocks run the way its host page runs them.
#ifndef BRISVANE_TESTS_SUPPORT_PAGE_FIXTURE_H_
#define BRISVANE_TESTS_SUPPORT_PAGE_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "component/component.h"
#include "frame/global.h"
#include "frame/page.h"
#include "tests/support/fake_host.h"
#include "values/object_factory.h"
#include "values/script_error.h"

namespace brisvane::testing {

// The session key the settings name for the administrator.
inline constexpr const char* kAdminKey = "Brisvane_Admin";

class PageFixture : public ::testing::Test {
 protected:
  PageFixture();
  void SetUp() override;
  void TearDown() override;

  // A further request of the same session, with a fresh request and
  // response.
  void NextRequest();
  // The administrator's session value, as a login leaves it.
  void LogIn();

  // The page object of class `number`.
  static std::shared_ptr<Page> Create(int number);
  // The 13 settings as a host page passes them.
  static std::vector<Variant> Settings();

  // Calls a member the way the host page does; the number of the error
  // that reached the host page (0 for a normal return).
  static int32_t HostCall(Page& page, std::string_view name, std::vector<Variant> args = {});
  // Runs blocks 1..blocks of `page` as its host page does: `settings` to
  // the first, stopping at the first error (the end-of-response signal
  // among them). The number of that error, 0 when every block returned.
  static int32_t RunBlocks(Page& page, size_t blocks, std::vector<Variant> settings);
  // Makes page_ a new page of class `number`. The page before goes first:
  // its end unbinds the thread's host objects.
  Page& NewPage(int number);
  // A new page_ of class `number` with its first `blocks` blocks run as
  // RunBlocks runs them.
  int32_t RunPageBlocks(int number, size_t blocks, std::vector<Variant> settings);

  const std::string& Body() const { return host_.response->body; }

  TempDir dir_;
  std::string site_ = dir_.path() + "/site";
  FakeHost host_{site_};
  std::unique_ptr<global::CallScope> scope_;
  std::shared_ptr<Page> page_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_SUPPORT_PAGE_FIXTURE_H_
