// The site's databases shared with other programs while the host serves:
// no request makes the host open a database file outside SQLite (which
// would drop SQLite's locks, so that another program deletes the WAL under
// the host), another process writing between the host's requests loses
// nothing, and edits stay whole while other sessions keep writing.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "frame/answers.h"
#include "tests/host/laid_out_site.h"
#include "tests/support/proc_locks.h"
#include "tests/support/test_database.h"

extern char** environ;

namespace brisvane::testing {
namespace {
namespace fs = std::filesystem;

constexpr char kPassword[] = "Shared4Ever";

bool Holds(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

class DatabaseSharingTest : public LaidOutSiteFixture {
 protected:
  void SetUp() override {
    LayOutSite(kPassword);
    site_db_ = site_ + "/data/site.db";
    keyword_db_ = site_ + "/data/keyword.db";
  }

  // The page's text; `form` is posted when given.
  std::string Page(LoopbackClient& browser, const std::string& target,
                   const std::string& form = "") {
    const HttpAnswer a = form.empty() ? browser.Get(target) : browser.Post(target, form);
    EXPECT_EQ(a.status, 200) << target;
    return Text(a);
  }

  // This process's locks on both databases and their shared-memory files.
  std::vector<std::vector<std::string>> HostLocks() const {
    return {LocksOf(site_db_), LocksOf(site_db_ + "-shm"), LocksOf(keyword_db_),
            LocksOf(keyword_db_ + "-shm")};
  }

  std::string site_db_;
  std::string keyword_db_;
};

TEST_F(DatabaseSharingTest, RequestsForDatabasePathsLeaveTheHostsLocksAsTheyWere) {
  // Names inside the site that lead to a database under a served name.
  fs::create_symlink("../data/site.db", site_ + "/image/x.gif");
  fs::create_hard_link(keyword_db_, site_ + "/image/y.gif");
  WriteSiteFile(site_, "admin/include_db.asp", "<!--#include file=\"../data/site.db\"-->");
  WriteSiteFile(site_, "admin/include_link.asp", "<!--#include file=\"../image/x.gif\"-->");
  // Connections as the host's pages hold them while other requests come;
  // none kept idle from laying the site out, whose closing on the pool's
  // timer would change the locks meanwhile.
  ado::CloseIdleConnections();
  auto site_conn = Connect(site_db_);
  auto keyword_conn = Connect(keyword_db_);
  site_conn->Execute("select count(*) from db");
  keyword_conn->Execute("select count(*) from keyword");
  const auto before = HostLocks();
  for (const auto& locks : before) ASSERT_FALSE(locks.empty());

  const char* paths[] = {
      "/data/site.db",
      "/data/keyword.db",
      "/data/keyword.db-shm",
      "/data/keyword.db-wal",
      "/data/site.db-shm",
      "/data/site.db-wal",
      "/data/site.db-journal",
      "/data/SITE.DB",
      "/DATA/site.db",
      "/data/Keyword.Db-Shm",
      "/data/site%2edb",
      "/data/site.db%2d%73hm",
      "/data/site.db.",
      "/data/site.db%2e",
      "/data/site.db%20",
      "/data//site.db",
      "//data/site.db",
      "/data/./site.db",
      "/data/%2e/site.db",
      "/data/../data/site.db",
      "/data/%2e%2e/data/site.db",
      "/admin/../data/site.db",
      "/data/site.db/",
      "/data/site.db?x=1",
      "/data/",
      "/data",
      "/image/x.gif",
      "/image/y.gif",
      "/admin/include_db.asp",
      "/admin/include_link.asp",
  };
  LoopbackClient visitor = Client();
  for (const char* path : paths) {
    const HttpAnswer get = visitor.Get(path);
    EXPECT_NE(get.status, 200) << path;
    EXPECT_NE(get.status, 0) << path;
    EXPECT_NE(visitor.Post(path, "x=1").status, 200) << path;
    EXPECT_EQ(HostLocks(), before) << path;
  }
  EXPECT_EQ(visitor.Get("/data/site.db").status, 404);
  EXPECT_EQ(visitor.Get("/image/x.gif").status, 404);
  EXPECT_EQ(visitor.Get("/image/image.gif").status, 200);  // served files still are
  EXPECT_EQ(HostLocks(), before);
}

// Starts the peer program on both databases; its output goes to `out`.
pid_t StartPeer(const std::string& site_db, const std::string& keyword_db, int rounds,
                const std::string& out) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string count = std::to_string(rounds);
  std::vector<std::string> args = {BRISVANE_DB_PEER, site_db, keyword_db, count, "peer"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, BRISVANE_DB_PEER, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

TEST_F(DatabaseSharingTest, AnotherProcessWritesBetweenTheHostsPagesAndNothingIsLost) {
  constexpr int kHostKeywords = 20;
  constexpr int kPeerRounds = 80;
  for (int i = 1; i <= kHostKeywords; ++i) {
    ExecSql(keyword_db_, "insert into keyword (keyword, hot) values (?, 1)",
            {Variant("host-" + std::to_string(i))});
  }
  LoopbackClient browser = Client();
  LogIn(browser);
  LoopbackClient visitor = Client();
  const std::string out = tmp_.path() + "/peer.out";
  const pid_t peer = StartPeer(site_db_, keyword_db_, kPeerRounds, out);
  ASSERT_GT(peer, 0);

  int status = 0;
  bool peer_done = false;
  int round = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  for (; (round < kHostKeywords || !peer_done) && std::chrono::steady_clock::now() < deadline;
       ++round) {
    const std::string n = std::to_string(round + 1);
    const std::string list = Page(browser, "/admin/keyword_manage.asp");
    EXPECT_FALSE(Holds(list, kConnectErrorText));
    EXPECT_TRUE(Holds(list, "keyword_ok.asp")) << list;
    if (round < kHostKeywords) {
      EXPECT_TRUE(Holds(Page(browser, "/admin/keyword_ok.asp?action=del&id=" + n), kDeletedMessage))
          << round;
    }
    EXPECT_TRUE(Holds(Page(browser, "/admin/db_add_ok.asp",
                           "title=host-rec-" + n + "&content=&url=www.host.com%2F" + n +
                               "&source=S&source_url=s.com"),
                      kAddedMessage))
        << round;
    EXPECT_TRUE(Holds(Page(browser, "/admin/db_list.asp"), "db_edit.asp?id="));
    Page(browser, "/admin/db_add.asp");  // leaves its connection open in the page object
    EXPECT_EQ(visitor.Get("/data/site.db").status, 404);
    EXPECT_EQ(visitor.Get("/data/keyword.db-shm").status, 404);
    if (!peer_done && waitpid(peer, &status, WNOHANG) == peer) peer_done = true;
  }
  if (!peer_done) {
    ASSERT_EQ(waitpid(peer, &status, 0), peer);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFileBytes(out);
  EXPECT_EQ(ReadFileBytes(out), "committed " + std::to_string(kPeerRounds) + "\n");

  server_->Stop();  // the host's threads and their page objects go
  for (const std::string& db : {site_db_, keyword_db_}) {
    EXPECT_EQ(CStr(QueryValue(db, "PRAGMA integrity_check")), "ok") << db;
  }
  EXPECT_EQ(CLng(QueryValue(keyword_db_,
                            "select count(*) from keyword where keyword like "
                            "'peer-%'")),
            kPeerRounds);
  EXPECT_EQ(CLng(QueryValue(keyword_db_,
                            "select count(*) from keyword where keyword like "
                            "'host-%'")),
            0);
  EXPECT_EQ(CLng(QueryValue(site_db_, "select count(*) from db where title like 'peer-%'")),
            kPeerRounds);
  EXPECT_EQ(CLng(QueryValue(site_db_, "select count(*) from db where title like 'host-rec-%'")),
            round);
}

// Four sessions add records, as a gathering run in another window does,
// while one administrator edits: every edit is stored and answered with its
// own alert (a read-then-write whose read another writer overtook used to
// fail as "database is locked", with an empty answer).
TEST_F(DatabaseSharingTest, EditsAreStoredWhileFourSessionsAddRecords) {
  constexpr int kAdders = 4;
  constexpr int kRounds = 25;
  LoopbackClient editor = Client();
  LogIn(editor);
  std::vector<LoopbackClient> adders;
  for (int i = 0; i < kAdders; ++i) {
    adders.push_back(Client());
    LogIn(adders.back());
  }
  ASSERT_TRUE(
      Holds(Page(editor, "/admin/sort_ok.asp?action=add", "sort=cat&sort_id=0&alphabetical_id=0"),
            kAddedMessage));
  const std::string list_rule =
      "&url=http%3A%2F%2Fa.example%2F&gather_url=http%3A%2F%2Fa.example%2F%5Bpage%5D.html"
      "&next_page=1&charset=gb2312&error_html=none&cyc_border=%3Cul%3E&cyc_border_sn=1"
      "&image_start=&image_end=&url_start=%3Ca&url_end=%3E&url_filtration=&v_url="
      "&title_start=%3Cb%3E&title_end=%3C%2Fb%3E&title_filtration=&content_start="
      "&content_end=&content_filtration=";
  const std::string id_rule =
      "&url=http%3A%2F%2Fb.example%2F&gather_url=http%3A%2F%2Fb.example%2F%5Bid%5D.html"
      "&charset=gb2312&error_html=none&title_start=%3Cb%3E&title_end=%3C%2Fb%3E"
      "&content_start=&content_end=";
  ASSERT_TRUE(Holds(Page(editor, "/admin/gather_list_web_add_ok.asp", "web=list" + list_rule),
                    kAddedMessage));
  ASSERT_TRUE(
      Holds(Page(editor, "/admin/gather_id_web_add_ok.asp", "web=id" + id_rule), kAddedMessage));

  std::atomic<bool> stop = false;
  std::vector<int> added(kAdders, 0), refused(kAdders, 0);
  std::vector<std::thread> threads;
  for (int k = 0; k < kAdders; ++k) {
    threads.emplace_back([&, k] {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
      for (int n = 0; !stop && n < 5000 && std::chrono::steady_clock::now() < deadline; ++n) {
        const std::string id = std::to_string(k) + "-" + std::to_string(n);
        const HttpAnswer a = adders[static_cast<size_t>(k)].Post(
            "/admin/db_add_ok.asp",
            "title=t" + id + "&content=&url=www.a.com%2F" + id + "&source=S&source_url=s.com");
        ++(Holds(Text(a), kAddedMessage) ? added : refused)[static_cast<size_t>(k)];
      }
    });
  }

  std::string last_password;
  for (int r = 0; r < kRounds; ++r) {
    SCOPED_TRACE(r);
    const std::string n = std::to_string(r);
    EXPECT_TRUE(Holds(Page(editor, "/admin/sort_ok.asp?action=edit",
                           "id=1&sort=cat" + n + "&sort_id=0&alphabetical_id=0"),
                      kChangedMessage));
    EXPECT_EQ(CStr(QueryValue(site_db_, "select sort from sort where id=1")), "cat" + n);
    EXPECT_TRUE(
        Holds(Page(editor, "/admin/gather_list_web_edit_ok.asp", "id=1&web=list" + n + list_rule),
              kChangedMessage));
    EXPECT_EQ(CStr(QueryValue(site_db_, "select web from gather_list_web where id=1")), "list" + n);
    EXPECT_TRUE(Holds(Page(editor, "/admin/gather_id_web_edit_ok.asp", "id=1&web=id" + n + id_rule),
                      kChangedMessage));
    EXPECT_EQ(CStr(QueryValue(site_db_, "select web from gather_id_web where id=1")), "id" + n);
    EXPECT_TRUE(Holds(Page(editor, "/admin/admin_ok.asp", "username=admin&password=pw" + n),
                      kChangedMessage));
    const std::string password = CStr(QueryValue(site_db_, "select password from admin"));
    EXPECT_NE(password, last_password);
    last_password = password;
  }
  stop = true;
  for (std::thread& t : threads) t.join();
  int total = 0;
  for (int k = 0; k < kAdders; ++k) {
    EXPECT_EQ(refused[static_cast<size_t>(k)], 0) << k;
    EXPECT_GT(added[static_cast<size_t>(k)], 0) << k;
    total += added[static_cast<size_t>(k)];
  }
  EXPECT_EQ(CLng(QueryValue(site_db_, "select count(*) from db")), total);
}

}  // namespace
}  // namespace brisvane::testing
