// What the host refuses, and that it goes on serving after a bad page.
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/host/host_fixture.h"

namespace brisvane::testing {
namespace {

class RobustnessTest : public HostFixture {};

TEST_F(RobustnessTest, ServesStaticFilesButNothingOutsideTheSite) {
  WriteSiteFile(site_, "css/style.css", "body{}");
  WriteSiteFile(site_, "image/a.gif", "GIF89a");
  WriteSiteFile(site_, "data/site.db", "secret rows");
  WriteSiteFile(tmp_.path(), "outside.txt", "outside");
  std::filesystem::create_symlink(tmp_.path() + "/outside.txt", site_ + "/link.txt");
  Start();
  HttpAnswer css = Client().Get("/css/style.css");
  EXPECT_EQ(css.status, 200);
  EXPECT_EQ(css.body, "body{}");
  EXPECT_EQ(css.Header("Content-Type"), "text/css; charset=gb2312");
  EXPECT_EQ(Client().Get("/image/a.gif").Header("Content-Type"), "image/gif");

  const char* refused[] = {
      "/../outside.txt",
      "/%2e%2e/outside.txt",
      "/css/..%2f..%2foutside.txt",
      "/css/%2E%2E/%2E%2E/outside.txt",
      "/link.txt",
      "/data/site.db",
      "/data/",
      "/admin/",
      "/css\\..\\..\\outside.txt",
      "/.hidden",
      "/nothing.html",
  };
  for (const char* target : refused) {
    HttpAnswer a = Client().Get(target);
    EXPECT_TRUE(a.status == 403 || a.status == 404) << target << " gave " << a.status;
    EXPECT_EQ(a.body.find("outside"), std::string::npos) << target;
    EXPECT_EQ(a.body.find("secret"), std::string::npos) << target;
  }
  // A folder without its slash is redirected, then refused (no listing).
  HttpAnswer folder = Client().Get("/css");
  EXPECT_EQ(folder.status, 301);
  EXPECT_EQ(folder.Header("Location"), "/css/");
}

// Small static files are answered from memory once they have not changed
// for a moment; the copy must go as soon as the file on disk is another.
TEST_F(RobustnessTest, AKeptStaticFileIsServedAnewOnceChangedReplacedOrGone) {
  for (const char* name : {"css/w.css", "css/r.css", "css/l.css", "css/d.css"}) {
    WriteSiteFile(site_, name, "first");
  }
  WriteSiteFile(site_, "spare/r.css", "third");
  // Kept only once both its times are a whole second behind.
  struct stat st {};
  ASSERT_EQ(stat((site_ + "/spare/r.css").c_str(), &st), 0);
  while (std::time(nullptr) <= st.st_ctim.tv_sec + 1) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  Start();
  for (const char* target : {"/css/w.css", "/css/r.css", "/css/l.css", "/css/d.css"}) {
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Client().Get(target).body, "first") << target;
  }
  WriteSiteFile(site_, "css/w.css", "again");  // in place, same size
  EXPECT_EQ(Client().Get("/css/w.css").body, "again");
  std::filesystem::rename(site_ + "/spare/r.css", site_ + "/css/r.css");
  EXPECT_EQ(Client().Get("/css/r.css").body, "third");
  std::filesystem::remove(site_ + "/css/l.css");
  std::filesystem::create_symlink("w.css", site_ + "/css/l.css");
  EXPECT_EQ(Client().Get("/css/l.css").status, 404);
  std::filesystem::remove(site_ + "/css/d.css");
  EXPECT_EQ(Client().Get("/css/d.css").status, 404);
}

TEST_F(RobustnessTest, TheSiteRootLeadsToTheAdministrationUnlessTheSiteHasAHomePage) {
  std::filesystem::create_directories(site_ + "/css");
  Start();
  const HttpAnswer root = Client().Get("/");
  EXPECT_EQ(root.status, 302);
  EXPECT_EQ(root.Header("Location"), "/admin/");
  EXPECT_EQ(Client().Get("/css/").status, 403);  // other folders are not led anywhere
  WriteSiteFile(site_, "index.html", "home");
  const HttpAnswer home = Client().Get("/");
  EXPECT_EQ(home.status, 200);
  EXPECT_EQ(home.body, "home");
}

TEST_F(RobustnessTest, RefusesLargeAndEncodedBodiesAndOtherMethods) {
  Probe("admin/w.asp", "3");
  host::HostOptions options;
  options.max_body_bytes = 1000;
  Start(options);
  EXPECT_EQ(Client().Post("/admin/w.asp", "word=" + std::string(990, 'a')).status, 200);
  EXPECT_EQ(Client().Post("/admin/w.asp", "word=" + std::string(2000, 'a')).status, 413);
  // The same without a declared length, in chunks, a little or far past
  // the bound.
  for (int chunks : {3, 40}) {
    std::string chunked =
        "POST /admin/w.asp HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int i = 0; i < chunks; ++i) chunked += "1f4\r\n" + std::string(500, 'b') + "\r\n";
    chunked += "0\r\n\r\n";
    EXPECT_EQ(ParseAnswer(SendRaw(port(), chunked)).status, 413) << chunks;
  }
  EXPECT_EQ(Client()
                .Post("/admin/w.asp", "x", "application/x-www-form-urlencoded",
                      "Content-Encoding: gzip\r\n")
                .status,
            415);
  EXPECT_EQ(Client().Post("/css/x.css", "a=1").status, 404);
  HttpAnswer del = ParseAnswer(SendRaw(port(),
                                       "DELETE /admin/w.asp HTTP/1.1\r\nHost: x\r\n"
                                       "Connection: close\r\n\r\n"));
  EXPECT_EQ(del.status, 405);
  // Headers beyond the per-connection memory are refused.
  HttpAnswer big = Client().Get("/admin/w.asp", "X-Big: " + std::string(100000, 'h') + "\r\n");
  EXPECT_TRUE(big.status == 431 || big.status == 413 || big.status == 0) << big.status;
  EXPECT_EQ(Client().Get("/admin/w.asp?word=ok").body, "[word:ok]");
}

TEST_F(RobustnessTest, MalformedHostPageGives500AndTheServerGoesOn) {
  WriteSiteFile(site_, "admin/bad.asp", "<html>\r\n<% Select Case Request(\"id\")\r\n%>");
  Probe("admin/w.asp", "3");
  Start();
  HttpAnswer bad = Client().Get("/admin/bad.asp");
  EXPECT_EQ(bad.status, 500);
  EXPECT_NE(bad.body.find("admin/bad.asp, line 3: Expected 'End Select'"), std::string::npos)
      << bad.body;
  EXPECT_EQ(Client().Get("/admin/w.asp?word=still").body, "[word:still]");
  // Mended, it serves at once.
  WriteSiteFile(site_, "admin/bad.asp",
                "<html>\r\n<% Select Case Request(\"id\")\r\n%><% End Select %>");
  EXPECT_EQ(Client().Get("/admin/bad.asp").status, 200);
}

TEST_F(RobustnessTest, APageMayRunLongerThanTheIdleTimeOut) {
  Probe("admin/long.asp", "19");
  host::HostOptions options;
  options.idle_timeout_seconds = 1;
  Start(options);
  HttpAnswer a = Client().Get("/admin/long.asp");
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.body, "[long]");
  // A client that stops half-way through its request is let go.
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(SendRaw(port(), "GET /admin/long.asp HTTP/1.1\r\n", 20000), "");
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
}

TEST_F(RobustnessTest, HostPagesAreNeverServedAsSource) {
  WriteSiteFile(site_, "Setup.asp", "<% DB = \"data/site.db\" %>");
  Start();
  HttpAnswer a = Client().Get("/Setup.asp");
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.body, "");
}

}  // namespace
}  // namespace brisvane::testing
