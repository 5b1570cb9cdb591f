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

#include "frame/global.h"
#include "tests/support/fake_host.h"
#include "tests/support/page_fixture.h"
#include "values/object_factory.h"
#include "values/script_error.h"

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

class ComponentTest : public PageFixture {
 protected:
  ComponentTest() {
    server_ = std::make_shared<ConnectingServer>(site_, "admin", host_.session.get());
    host_.server = server_;
    host_.context->items["Server"] = server_;
  }
  void SetUp() override {
    global::ClearLastPageObject();
    PageFixture::SetUp();
  }

  void MakeFile(const std::string& relative) {
    const std::string path = site_ + "/" + relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "db";
  }

  std::shared_ptr<ConnectingServer> server_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_RUNTIME_COMPONENT_FIXTURE_H_
