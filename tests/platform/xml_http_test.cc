// The XMLHTTP object against a fixture web server on 127.0.0.1: what an
// answer gives, and the bounds every fetch keeps (schemes, redirects, time,
// size).
#include "platform/xml_http.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/byte_array.h"
#include "platform/http_fetch.h"
#include "platform/platform_objects.h"
#include "tests/support/fixture_web_server.h"
#include "values/object_factory.h"
#include "values/script_error.h"

namespace brisvane {
namespace {

class XmlHttpTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterPlatformObjects(); }
  void TearDown() override { release_ = true; }

  // Open and Send as the pages call them; the error text, "" when none.
  std::string Fetch(const std::string& address) {
    request_ = CreateObjectByProgId("MSXML2.XMLHTTP");
    std::dynamic_pointer_cast<XmlHttpRequest>(request_)->SetFetchLimits(limits_);
    std::vector<Variant> open = {Variant("GET"), Variant(address), Variant(false)};
    try {
      request_->Invoke("Open", open);
      request_->Invoke("Send", {});
    } catch (const ScriptError& e) {
      return e.description();
    }
    return "";
  }
  int32_t Status() { return CLng(request_->GetProperty("status")); }
  std::string Body() { return BytesOf(request_->GetProperty("responseBody")); }

  // Holds a handler back until the test ends (bounded by `limit`).
  void Hold(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!release_ && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // Declared before the server, so it outlives the handlers that read it.
  std::atomic<bool> release_{false};
  testing::FixtureWebServer web_;
  ObjectRef request_;
  http::FetchLimits limits_;  // those of the next request object
};

TEST_F(XmlHttpTest, ASynchronousGetGivesTheStatusAndTheRawBytes) {
  const std::string bytes("\xC0\xB6\xB3\xC8\0end", 8);
  web_.Page("/page.html", bytes);
  web_.Page("/error", "server trouble", 500);
  ASSERT_EQ(Fetch(web_.Url("/page.html")), "");
  EXPECT_EQ(CLng(request_->GetProperty("readyState")), 4);
  EXPECT_EQ(Status(), 200);
  EXPECT_EQ(Body(), bytes);

  ASSERT_EQ(Fetch(web_.Url("/error")), "");
  EXPECT_EQ(Status(), 500);
  ASSERT_EQ(Fetch(web_.Url("/missing")), "");
  EXPECT_EQ(Status(), 404);
}

TEST_F(XmlHttpTest, OnlyTheVersionIndependentIdentifiersAreThisObject) {
  EXPECT_TRUE(IsProgIdRegistered("msxml2.xmlhttp"));
  EXPECT_TRUE(IsProgIdRegistered("Microsoft.XMLHttp"));
  EXPECT_FALSE(IsProgIdRegistered("MSXML2.XMLHTTP.4.0"));
  EXPECT_FALSE(IsProgIdRegistered("MSXML2.XMLHTTP.3.0"));
}

TEST_F(XmlHttpTest, OpenRefusesAddressesThatAreNotHttpAndNothingIsSent) {
  for (const char* address :
       {"", "ftp://127.0.0.1/x", "file:///etc/passwd", "http://", "gopher://a", "not an address"}) {
    SCOPED_TRACE(address);
    EXPECT_NE(Fetch(address), "");
    EXPECT_EQ(CLng(request_->GetProperty("readyState")), 0);
    EXPECT_THROW(request_->GetProperty("status"), ScriptError);
  }
  EXPECT_TRUE(web_.Requests().empty());
}

TEST_F(XmlHttpTest, TextOutsideAsciiGoesOutAsBytesOfTheAnsiCodePage) {
  web_.Page("/search", "ok");
  ASSERT_EQ(Fetch(web_.Url("/search?q=蓝橙舟 1&p=2")), "");
  EXPECT_EQ(Status(), 200);
  ASSERT_EQ(web_.Requests().size(), 1u);
  EXPECT_EQ(web_.Requests()[0], "/search?q=%C0%B6%B3%C8%D6%DB%201&p=2");
}

TEST_F(XmlHttpTest, RedirectsAreFollowedWithinHttpAndTheLimitOnly) {
  web_.Page("/target", "arrived");
  web_.Redirect("/moved", "/target");
  web_.Redirect("/to-file", "file:///etc/passwd");
  web_.Redirect("/to-ftp", "ftp://127.0.0.1/x");
  web_.Redirect("/loop", "/loop");
  ASSERT_EQ(Fetch(web_.Url("/moved")), "");
  EXPECT_EQ(Status(), 200);
  EXPECT_EQ(Body(), "arrived");

  EXPECT_NE(Fetch(web_.Url("/to-file")), "");
  EXPECT_NE(Fetch(web_.Url("/to-ftp")), "");
  EXPECT_NE(Fetch(web_.Url("/loop")), "");
  EXPECT_THROW(request_->GetProperty("responseBody"), ScriptError);
  // The loop stopped at the limit: the first request and five redirects.
  size_t loops = 0;
  for (const std::string& r : web_.Requests()) loops += r == "/loop";
  EXPECT_EQ(loops, 6u);
}

TEST_F(XmlHttpTest, TheByteCapCountsTheDecodedBody) {
  limits_.max_body_bytes = 10'000;
  web_.Page("/small", std::string(9'000, 'a'));
  // Sent compressed (far below the cap on the wire), far above it decoded.
  web_.Page("/large", std::string(200'000, 'a'), 200, "text/plain");
  ASSERT_EQ(Fetch(web_.Url("/small")), "");
  EXPECT_EQ(Body().size(), 9'000u);
  EXPECT_EQ(Fetch(web_.Url("/large")), "The answer is larger than 10000 bytes");
}

TEST_F(XmlHttpTest, AServerThatDoesNotAnswerInTimeGivesAnError) {
  limits_.total_timeout_ms = 300;
  web_.Handle("/slow", [this](const httplib::Request&, httplib::Response& res) {
    Hold(std::chrono::seconds(5));
    res.set_content("late", "text/plain");
  });
  const auto begun = std::chrono::steady_clock::now();
  EXPECT_NE(Fetch(web_.Url("/slow")), "");
  EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(4));
  EXPECT_EQ(CLng(request_->GetProperty("readyState")), 1);
}

TEST_F(XmlHttpTest, AnUnreachableHostIsATransportError) {
  testing::HeldPort refusing;
  EXPECT_NE(Fetch(refusing.Url("/page")), "");
}

}  // namespace
}  // namespace brisvane
