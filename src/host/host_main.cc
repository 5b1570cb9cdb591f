// brisvane-host: serves a site folder with its administration pages, and
// lays out new site folders.
//   brisvane-host [serve] --site DIR [--bind ADDR] [--port N] [...]
//   brisvane-host init-site DIR [--admin-user NAME] [--admin-password-file FILE]
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "component/component.h"
#include "host/command_line.h"
#include "host/host_options.h"
#include "host/site_setup.h"
#include "host/web_server.h"
#include "platform/code_page.h"

namespace {

using brisvane::host::CommandLine;
using brisvane::host::HostOptions;

constexpr char kUsage[] =
    "usage: brisvane-host [serve] --site DIR [--bind ADDR] [--port N] [--threads N]\n"
    "         [--code-page N] [--session-timeout MINUTES] [--max-body BYTES]\n"
    "         [--connections N] [--idle-timeout SECONDS] [--quiet]\n"
    "         [--max-script-timeout SECONDS] [--login-failures N] [--login-window MINUTES]\n"
    "       brisvane-host init-site DIR [--admin-user NAME] [--admin-password-file FILE]\n"
    "         [--from SITE_FILES] [--code-page N]\n";

#ifndef BRISVANE_SITE_SOURCE
#define BRISVANE_SITE_SOURCE "site"
#endif

// How long a page may run at most, and the bound and window of the
// failed-login counts.
bool ReadPageLimitOptions(const CommandLine& cl, HostOptions* o, std::string* error) {
  unsigned long long max_script = static_cast<unsigned long long>(o->max_script_timeout_seconds);
  unsigned long long failures = o->login_failure_limit;
  unsigned long long window = o->login_failure_window_seconds / 60;
  if (!cl.GetNumber("max-script-timeout", &max_script, error) ||
      !cl.GetNumber("login-failures", &failures, error) ||
      !cl.GetNumber("login-window", &window, error)) {
    return false;
  }
  if (max_script == 0 || max_script > 24 * 3600 || failures == 0 || failures > 1000000 ||
      window == 0 || window > 24 * 60) {
    *error = "an option is out of range";
    return false;
  }
  o->max_script_timeout_seconds = static_cast<int32_t>(max_script);
  o->login_failure_limit = static_cast<unsigned>(failures);
  o->login_failure_window_seconds = static_cast<unsigned>(window * 60);
  return true;
}

bool ReadServeOptions(const CommandLine& cl, HostOptions* o, std::string* error) {
  o->site_root = cl.Get("site");
  if (o->site_root.empty()) {
    *error = "--site is required";
    return false;
  }
  std::error_code ec;
  o->site_root = std::filesystem::absolute(o->site_root, ec).lexically_normal().string();
  if (ec || !std::filesystem::is_directory(o->site_root)) {
    *error = "no site folder at " + cl.Get("site");
    return false;
  }
  o->bind_address = cl.Get("bind", o->bind_address);
  unsigned long long port = o->port, threads = o->worker_threads, cp = o->ansi_code_page,
                     session = o->session_timeout_minutes, body = o->max_body_bytes,
                     conns = o->connection_limit, idle = o->idle_timeout_seconds;
  if (!cl.GetNumber("port", &port, error) || !cl.GetNumber("threads", &threads, error) ||
      !cl.GetNumber("code-page", &cp, error) || !cl.GetNumber("session-timeout", &session, error) ||
      !cl.GetNumber("max-body", &body, error) || !cl.GetNumber("connections", &conns, error) ||
      !cl.GetNumber("idle-timeout", &idle, error)) {
    return false;
  }
  if (port > 65535 || threads == 0 || threads > 1024 || session == 0) {
    *error = "an option is out of range";
    return false;
  }
  o->port = static_cast<uint16_t>(port);
  o->worker_threads = static_cast<unsigned>(threads);
  o->ansi_code_page = static_cast<int>(cp);
  if (!brisvane::codepage::IsSupported(o->ansi_code_page)) {
    *error = "unsupported code page " + std::to_string(cp);
    return false;
  }
  o->session_timeout_minutes = static_cast<unsigned>(session);
  o->max_body_bytes = static_cast<size_t>(body);
  o->connection_limit = static_cast<unsigned>(conns);
  o->idle_timeout_seconds = static_cast<unsigned>(idle);
  o->access_log = !cl.Has("quiet");
  return ReadPageLimitOptions(cl, o, error);
}

int Serve(const CommandLine& cl) {
  HostOptions options;
  std::string error;
  if (!ReadServeOptions(cl, &options, &error)) {
    std::fprintf(stderr, "brisvane-host: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  brisvane::codepage::SetAnsiCodePage(options.ansi_code_page);
  brisvane::InstallComponent();
  // The worker threads inherit this mask, so the signals reach sigwait.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  brisvane::host::WebServer server(options);
  if (!server.Start(&error)) {
    std::fprintf(stderr, "brisvane-host: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "serving %s on http://%s:%u/\n", options.site_root.c_str(),
               options.bind_address.c_str(), static_cast<unsigned>(server.port()));
  int sig = 0;
  sigwait(&stop_signals, &sig);
  std::fprintf(stderr, "stopping (signal %d)\n", sig);
  server.Stop();
  return 0;
}

int InitSiteCommand(const CommandLine& cl) {
  if (cl.words.size() != 2) {
    std::fprintf(stderr, "brisvane-host: init-site needs the new site's folder\n%s", kUsage);
    return 2;
  }
  brisvane::host::SiteSetupOptions o;
  o.target = cl.words[1];
  o.source = cl.Get("from", BRISVANE_SITE_SOURCE);
  o.admin_user = cl.Get("admin-user", o.admin_user);
  o.admin_password_file = cl.Get("admin-password-file");
  unsigned long long cp = o.ansi_code_page;
  std::string error;
  if (!cl.GetNumber("code-page", &cp, &error)) {
    std::fprintf(stderr, "brisvane-host: %s\n", error.c_str());
    return 2;
  }
  o.ansi_code_page = static_cast<int>(cp);
  if (!brisvane::codepage::IsSupported(o.ansi_code_page)) {
    std::fprintf(stderr, "brisvane-host: unsupported code page %llu\n", cp);
    return 2;
  }
  brisvane::codepage::SetAnsiCodePage(o.ansi_code_page);
  brisvane::InstallComponent();
  const brisvane::host::SiteSetupResult r = brisvane::host::InitSite(o);
  if (!r.ok) {
    std::fprintf(stderr, "brisvane-host: init-site: %s\n", r.error.c_str());
    return 1;
  }
  std::printf("site laid out in %s\nadministrator: %s\n", o.target.c_str(), o.admin_user.c_str());
  if (!r.generated_password.empty()) {
    // Shown this once; only its digest is kept.
    std::printf("password: %s\n", r.generated_password.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  std::string error;
  if (!cl.Parse(argc, argv, {"quiet", "help"}, &error)) {
    std::fprintf(stderr, "brisvane-host: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (cl.Has("help")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const std::string command = cl.words.empty() ? "serve" : cl.words[0];
  if (command == "serve") return Serve(cl);
  if (command == "init-site") return InitSiteCommand(cl);
  std::fprintf(stderr, "brisvane-host: unknown command %s\n%s", command.c_str(), kUsage);
  return 2;
}
