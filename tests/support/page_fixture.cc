#include "tests/support/page_fixture.h"

#include <filesystem>
#include <span>
#include <utility>

#include "component/component.h"
#include "tests/support/error_of.h"
#include "values/object_factory.h"
#include "values/script_error.h"

namespace brisvane::testing {

PageFixture::PageFixture() {
  InstallComponent();
  std::filesystem::create_directories(site_ + "/admin");
}

void PageFixture::SetUp() { scope_ = host_.Bind(); }

void PageFixture::TearDown() {
  page_.reset();
  global::ClearLastPageObject();
  scope_.reset();
}

void PageFixture::NextRequest() {
  page_.reset();
  global::ClearLastPageObject();
  scope_.reset();
  host_.NextRequest();
  scope_ = host_.Bind();
}

void PageFixture::LogIn() { host_.session->Set(kAdminKey, Variant("admin")); }

std::shared_ptr<Page> PageFixture::Create(int number) {
  return std::dynamic_pointer_cast<Page>(
      CreateObjectByProgId("Brisvane.Class" + std::to_string(number)));
}

std::vector<Variant> PageFixture::Settings() {
  return {"Site",
          "/",
          "data/site.mdb",
          "data/save.mdb",
          "data/keyword.mdb",
          1,
          1,
          kAdminKey,
          "q",
          "n",
          0,
          "w",
          "f"};
}

int32_t PageFixture::HostCall(Page& page, std::string_view name, std::vector<Variant> args) {
  return ErrorOf([&] { page.Invoke(name, args); });
}

int32_t PageFixture::RunBlocks(Page& page, size_t blocks, std::vector<Variant> settings) {
  for (size_t n = 1; n <= blocks; ++n) {
    try {
      std::span<Variant> args;
      if (n == 1) args = settings;
      page.Invoke("InitFunction" + std::to_string(n), args);
    } catch (const ScriptError& e) {
      return e.number();
    }
  }
  return 0;
}

Page& PageFixture::NewPage(int number) {
  page_.reset();
  page_ = Create(number);
  return *page_;
}

int32_t PageFixture::RunPageBlocks(int number, size_t blocks, std::vector<Variant> settings) {
  return RunBlocks(NewPage(number), blocks, std::move(settings));
}

}  // namespace brisvane::testing
