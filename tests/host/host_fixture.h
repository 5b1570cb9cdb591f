// A real host on 127.0.0.1 with an ephemeral port, serving a temporary site
// that holds host pages over the probe page class.
#ifndef BRISVANE_TESTS_HOST_HOST_FIXTURE_H_
#define BRISVANE_TESTS_HOST_HOST_FIXTURE_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/global.h"
#include "host/web_server.h"
#include "tests/host/loopback_client.h"
#include "tests/host/site_files.h"
#include "tests/host/test_pages.h"
#include "tests/support/fake_host.h"

namespace brisvane::testing {

class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterProbe();
    site_ = tmp_.path() + "/site";
    std::filesystem::create_directories(site_ + "/admin");
  }
  void TearDown() override {
    if (server_) server_->Stop();
    global::ClearLastPageObject();
  }

  // Starts the host; call after writing the site, or at any time: pages
  // are read when requested.
  void Start(host::HostOptions options = {}) {
    options.site_root = site_;
    options.port = 0;
    options.worker_threads = 4;
    options.access_log = access_log_;
    options.error_log_folder = tmp_.path();
    server_ = std::make_unique<host::WebServer>(options);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
  }

  // A host page calling the probe's blocks, e.g. Probe("admin/w.asp", "3").
  void Probe(const std::string& relative, const std::string& blocks) {
    std::string text = "<%@ Class=\"Test.Probe\" %>";
    size_t pos = 0;
    while (pos <= blocks.size()) {
      size_t end = blocks.find(',', pos);
      if (end == std::string::npos) end = blocks.size();
      text += "<% Page.InitFunction" + blocks.substr(pos, end - pos) + " %>";
      pos = end + 1;
    }
    WriteSiteFile(site_, relative, text);
  }

  uint16_t port() const { return server_->port(); }
  LoopbackClient Client() const { return LoopbackClient(port()); }

  TempDir tmp_;
  std::string site_;
  bool access_log_ = false;  // the host's access log on standard error
  std::unique_ptr<host::WebServer> server_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_HOST_HOST_FIXTURE_H_
