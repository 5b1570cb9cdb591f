// A fixture for tests of the component's page classes: the installed class
// table, a temporary site folder with an in-memory host bound to this
// thread, and a stand-in connection object that opens a "database" when
// its file exists (the real database layer has tests of its own).
#ifndef BRISVANE_TESTS_RUNTIME_COMPONENT_FIXTURE_H_
#define BRISVANE_TESTS_RUNTIME_COMPONENT_FIXTURE_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "component/component.h"
#include "runtime/global.h"
#include "runtime/object_factory.h"
#include "runtime/page.h"
#include "runtime/script_error.h"
#include "tests/support/fake_host.h"

namespace brisvane::testing {

// Opens when the DBQ entry of its connection text names an existing file.
class FileConnection : public Object {
 public:
  std::string_view TypeName() const override { return "Connection"; }
  Variant Invoke(std::string_view name, std::span<Variant> args) override {
    if (!NamesEqual(name, "Open") || args.size() != 1) RaiseRuntime(kErrNoMember);
    const std::string text = CStr(args[0]);
    if (text.rfind("DBQ=", 0) != 0) RaisePlatform("No data source", "Connection");
    const std::string path = text.substr(4, text.find(';') - 4);
    if (!std::filesystem::is_regular_file(path)) {
      RaisePlatform("Not a valid file name: " + path, "Connection");
    }
    opened_with = text;
    return Variant();
  }
  std::string opened_with;
};

// A server whose connection objects are FileConnections, or that cannot
// create one at all.
class ConnectingServer : public FakeServer {
 public:
  using FakeServer::FakeServer;
  ObjectRef CreateObject(std::string_view prog_id) override {
    if (!NamesEqual(prog_id, "ADODB.CONNECTION")) return FakeServer::CreateObject(prog_id);
    if (!can_create) RaiseRuntime(kErrCannotCreate);
    return std::make_shared<FileConnection>();
  }
  bool can_create = true;
};

inline constexpr const char* kAdminKey = "Brisvane_Admin";

class ComponentTest : public ::testing::Test {
 protected:
  ComponentTest() {
    InstallComponent();
    std::filesystem::create_directories(site_ + "/admin");
    server_ = std::make_shared<ConnectingServer>(site_, "admin", host_.session.get());
    host_.server = server_;
    host_.context->items["Server"] = server_;
  }
  void SetUp() override {
    global::ClearLastPageObject();
    scope_ = host_.Bind();
  }
  void TearDown() override {
    global::ClearLastPageObject();
    scope_.reset();
  }

  std::shared_ptr<Page> Create(int number) {
    return std::dynamic_pointer_cast<Page>(
        CreateObjectByProgId("Brisvane.Class" + std::to_string(number)));
  }

  // The 13 settings as a host page passes them.
  static std::vector<Variant> Settings() {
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
  void LogIn() { host_.session->Set(kAdminKey, Variant("admin")); }
  void MakeFile(const std::string& relative) {
    const std::string path = site_ + "/" + relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "db";
  }

  // Calls a member the way the host page does; the error number that
  // reached the host (0 for a normal return).
  static int32_t HostCall(Page& page, std::string_view name, std::vector<Variant> args = {}) {
    try {
      page.Invoke(name, args);
    } catch (const ScriptError& e) {
      return e.number();
    }
    return 0;
  }

  TempDir dir_;
  std::string site_ = dir_.path() + "/site";
  FakeHost host_{site_};
  std::shared_ptr<ConnectingServer> server_;
  std::unique_ptr<global::CallScope> scope_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_RUNTIME_COMPONENT_FIXTURE_H_
