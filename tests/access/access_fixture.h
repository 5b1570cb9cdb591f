// Page tests of the access pages: the installed component, an in-memory
// host on a temporary site, and a real site database made from the schema.
#ifndef BRISVANE_TESTS_ACCESS_ACCESS_FIXTURE_H_
#define BRISVANE_TESTS_ACCESS_ACCESS_FIXTURE_H_

#include <string>

#include "tests/support/page_fixture.h"
#include "tests/support/test_database.h"

namespace brisvane::testing {

class AccessPageTest : public PageFixture {
 protected:
  AccessPageTest() { db_ = MakeDatabase(site_, "data/site.mdb", SchemaDatabase::kSite); }

  // Runs blocks 1..n of a page as its host page does: the settings to the
  // first, stopping at the end-of-response signal. Returns the number of
  // the error that reached the host page (0 when every block returned).
  int32_t RunPage(int number, int blocks) {
    return RunPageBlocks(number, static_cast<size_t>(blocks), Settings());
  }

  Variant SessionValue(const std::string& key) const { return host_.session->Get(key); }

  std::string db_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_ACCESS_ACCESS_FIXTURE_H_
