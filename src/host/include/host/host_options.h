// The settings of the server-page host: where it listens, which site it
// serves, and the bounds it keeps on what clients may send.
#ifndef BRISVANE_HOST_HOST_OPTIONS_H_
#define BRISVANE_HOST_HOST_OPTIONS_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/host_clock.h"
#include "platform/platform_objects.h"

namespace brisvane::host {

struct HostOptions {
  std::string site_root;  // the folder served; required
  std::string bind_address = "127.0.0.1";
  uint16_t port = 8080;  // 0 picks a free port
  // The server's ANSI code page: site text files are read in it, and it is
  // the code page of requests and responses unless a page chooses another.
  int ansi_code_page = 936;

  unsigned worker_threads = 16;  // connection threads: read requests, write answers
  // Sized for the epoll server; the file limit is raised to fit at start.
  unsigned connection_limit = 4096;         // open connections at once
  unsigned connections_per_address = 128;   // open connections of one client address
  unsigned page_workers = 0;                // threads that run host pages; 0: one per core
  size_t session_queue_limit = 16;          // requests of one session waiting; more get 503
  unsigned header_timeout_seconds = 30;     // request line and headers, from opening or last answer
  unsigned body_timeout_seconds = 120;      // the whole body, from the end of the headers
  unsigned idle_timeout_seconds = 30;       // a connection idle this long is closed
  size_t max_body_bytes = 2 * 1024 * 1024;  // larger request bodies get 413
  // Memory MHD may use per connection; the request line and headers must
  // fit in it (larger headers are refused).
  size_t connection_memory_limit = 64 * 1024;

  unsigned session_timeout_minutes = 20;
  size_t max_sessions = 100000;           // the least recently used goes beyond this
  size_t max_anonymous_sessions = 90000;  // sessions that never logged in; evicted first
  int32_t script_timeout_seconds = 90;
  // No page runs longer than this, whatever Server.ScriptTimeout it sets.
  int32_t max_script_timeout_seconds = 600;
  // Failed logins: past this many within the window from one address or
  // for one name, attempts from it or for it are refused until it passes.
  unsigned login_failure_limit = 10;
  unsigned login_failure_window_seconds = 600;
  size_t login_throttle_entries = 10000;  // counts kept per kind at most
  // Bounds of the objects pages create: fetches and regular expressions.
  PlatformSettings platform;
  // Idle sessions, failed-login windows and page time are measured by it;
  // empty: the steady clock.
  HostClock clock;

  bool access_log = true;  // one line per request on standard error
  // Where the component's error log goes for the pages this host runs; ""
  // keeps the component's default (the program's folder).
  std::string error_log_folder;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_HOST_OPTIONS_H_
