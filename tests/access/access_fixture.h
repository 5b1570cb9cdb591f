// Page tests of the access pages: the installed component, an in-memory
// host on a temporary site, and a real site database made from the schema.
#ifndef BRISVANE_TESTS_ACCESS_ACCESS_FIXTURE_H_
#define BRISVANE_TESTS_ACCESS_ACCESS_FIXTURE_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "component/component.h"
#include "runtime/global.h"
#include "runtime/object_factory.h"
#include "runtime/page.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_database.h"

namespace brisvane::testing {

inline constexpr const char* kAdministratorKey = "Brisvane_Admin";

class AccessPageTest : public ::testing::Test {
 protected:
  AccessPageTest() {
    InstallComponent();
    std::filesystem::create_directories(site_ + "/admin");
    db_ = MakeDatabase(site_, "data/site.mdb", SchemaDatabase::kSite);
  }
  void SetUp() override { scope_ = host_.Bind(); }
  void TearDown() override {
    global::ClearLastPageObject();
    scope_.reset();
  }

  // A further request of the same session.
  void NextRequest() {
    global::ClearLastPageObject();
    scope_.reset();
    host_.NextRequest();
    scope_ = host_.Bind();
  }

  // Runs blocks 1..n of a page as its host page does: the settings to the
  // first, stopping at the end-of-response signal. Returns the number of
  // the error that reached the host page (0 when every block returned).
  int32_t RunPage(int number, int blocks) {
    auto page = std::dynamic_pointer_cast<Page>(
        CreateObjectByProgId("Brisvane.Class" + std::to_string(number)));
    std::vector<Variant> settings = {"Site",
                                     "/",
                                     "data/site.mdb",
                                     "data/save.mdb",
                                     "data/keyword.mdb",
                                     1,
                                     1,
                                     kAdministratorKey,
                                     "q",
                                     "n",
                                     0,
                                     "w",
                                     "f"};
    for (int n = 1; n <= blocks; ++n) {
      try {
        std::span<Variant> args;
        if (n == 1) args = settings;
        page->Invoke("InitFunction" + std::to_string(n), args);
      } catch (const ScriptError& e) {
        return e.number();
      }
    }
    return 0;
  }

  const std::string& Body() const { return host_.response->body; }
  Variant SessionValue(const std::string& key) const { return host_.session->Get(key); }

  TempDir dir_;
  std::string site_ = dir_.path() + "/site";
  std::string db_;
  FakeHost host_{site_};
  std::unique_ptr<global::CallScope> scope_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_ACCESS_ACCESS_FIXTURE_H_
