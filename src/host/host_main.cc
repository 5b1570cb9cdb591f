// brisvane-host: serves a site folder with its administration pages, lays
// out new site folders, and sets an administrator's password.
//   brisvane-host [serve] --site DIR [--bind ADDR] [--port N] [...]
//   brisvane-host init-site DIR [--admin-user NAME] [--admin-password-file FILE]
//   brisvane-host set-password SITE NAME [--password-file FILE]
// `brisvane-host --help` lists every option with its default.
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "admin_password.h"
#include "command_line.h"
#include "component/component.h"
#include "host/host_options.h"
#include "host/site_setup.h"
#include "host/web_server.h"
#include "listen_socket.h"
#include "platform/ado.h"
#include "platform/code_page.h"

namespace {

using brisvane::host::CommandLine;
using brisvane::host::HostOptions;
using brisvane::host::OptionHelp;

// Descriptors kept for the site's files and databases beside the connections.
constexpr rlim_t kSpareDescriptors = 256;

#ifndef BRISVANE_SITE_SOURCE
#define BRISVANE_SITE_SOURCE "site"
#endif

constexpr char kUsage[] =
    "usage: brisvane-host [serve] --site DIR [OPTION...]\n"
    "       brisvane-host init-site DIR [OPTION...]\n"
    "       brisvane-host set-password SITE NAME [OPTION...]\n";

// The options of serve; the defaults are those of HostOptions. An option
// that ReadServeOptions reads needs its row here: serve refuses the rest.
const OptionHelp kServeOptions[] = {
    {"site", "DIR", "the site folder to serve (required)"},
    {"bind", "ADDR", "the numeric address (IPv4 or IPv6) to listen on",
     [] { return HostOptions().bind_address; }},
    {"port", "N", "the port to listen on; 0 picks a free one",
     [] { return std::to_string(HostOptions().port); }},
    {"threads", "N", "threads that read requests, serve static files and write answers (1-1024)",
     [] { return std::to_string(HostOptions().worker_threads); }},
    {"code-page", "N", "the ANSI code page of site text files and requests",
     [] { return std::to_string(HostOptions().ansi_code_page); }},
    {"session-timeout", "MINUTES", "a session idle for this long ends",
     [] { return std::to_string(HostOptions().session_timeout_minutes); }},
    {"max-body", "BYTES", "a larger request body is answered 413",
     [] { return std::to_string(HostOptions().max_body_bytes); }},
    {"connections", "N", "open connections at most",
     [] { return std::to_string(HostOptions().connection_limit); }},
    {"idle-timeout", "SECONDS", "a connection idle for this long is closed",
     [] { return std::to_string(HostOptions().idle_timeout_seconds); }},
    {"quiet", nullptr, "no access log (a line per request on standard error)"},
    {"max-script-timeout", "SECONDS", "no page runs longer, whatever its own time-out",
     [] { return std::to_string(HostOptions().max_script_timeout_seconds); }},
    {"login-failures", "N", "failed logins from an address or for a name before a pause",
     [] { return std::to_string(HostOptions().login_failure_limit); }},
    {"login-window", "MINUTES", "the window of those failures, and the pause",
     [] { return std::to_string(HostOptions().login_failure_window_seconds / 60); }},
    {"page-workers", "N", "threads that run host pages; 0: one per core",
     [] { return std::to_string(HostOptions().page_workers); }},
    {"session-queue", "N", "requests of one session waiting their turn; more get 503",
     [] { return std::to_string(HostOptions().session_queue_limit); }},
    {"connections-per-address", "N", "open connections from one client address at most",
     [] { return std::to_string(HostOptions().connections_per_address); }},
    {"header-timeout", "SECONDS", "to send the request line and headers, however slowly",
     [] { return std::to_string(HostOptions().header_timeout_seconds); }},
    {"body-timeout", "SECONDS", "to send the request body after the headers",
     [] { return std::to_string(HostOptions().body_timeout_seconds); }},
    {"max-sessions", "N", "sessions kept at most; the least recently used goes",
     [] { return std::to_string(HostOptions().max_sessions); }},
    {"max-anonymous-sessions", "N", "of those, never logged in (evicted first)",
     [] { return std::to_string(HostOptions().max_anonymous_sessions); }},
};

const OptionHelp kInitSiteOptions[] = {
    {"admin-user", "NAME", "the first administrator's name",
     [] { return brisvane::host::SiteSetupOptions().admin_user; }},
    {"admin-password-file", "FILE", "its first line is the first password",
     [] { return std::string("a random one, shown once"); }},
    {"from", "DIR", "the site files to lay out", [] { return std::string(BRISVANE_SITE_SOURCE); }},
    {"code-page", "N", "the code page the text files are written in",
     [] { return std::to_string(brisvane::host::SiteSetupOptions().ansi_code_page); }},
};

const OptionHelp kSetPasswordOptions[] = {
    {"password-file", "FILE", "its first line is the new password",
     [] { return std::string("standard input's first line"); }},
    {"code-page", "N", "the code page the site is served in",
     [] { return std::to_string(brisvane::host::PasswordChange().ansi_code_page); }},
};

std::string HelpText() {
  return std::string(kUsage) +
         "\nserve: serves the site folder DIR over HTTP until SIGINT or SIGTERM\n" +
         OptionsHelpText(kServeOptions) +
         "\ninit-site DIR: lays out a new site folder (DIR is new or empty), its databases\n"
         "and its first administrator\n" +
         OptionsHelpText(kInitSiteOptions) +
         "\nset-password SITE NAME: gives the administrator NAME of the site folder SITE a\n"
         "new password; the site's data stays as it is\n" +
         OptionsHelpText(kSetPasswordOptions);
}

// The options that take no value, of every command.
std::vector<std::string> Flags() {
  std::vector<std::string> flags = {"help"};
  for (std::span<const OptionHelp> rows :
       {std::span<const OptionHelp>(kServeOptions), std::span<const OptionHelp>(kInitSiteOptions),
        std::span<const OptionHelp>(kSetPasswordOptions)}) {
    for (const OptionHelp& row : rows) {
      if (!row.value) flags.emplace_back(row.name);
    }
  }
  return flags;
}

// A refused command line: the reason and the usage, exit status 2.
int Refuse(const std::string& error) {
  std::fprintf(stderr, "brisvane-host: %s\n%s(brisvane-host --help lists the options)\n",
               error.c_str(), kUsage);
  return 2;
}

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
  if (!cl.OnlyKnown(kServeOptions, error)) return false;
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

// The bounds that keep the host serving under load and slow clients.
bool ReadLoadOptions(const CommandLine& cl, HostOptions* o, std::string* error) {
  unsigned long long workers = o->page_workers, queue = o->session_queue_limit,
                     per_address = o->connections_per_address, headers = o->header_timeout_seconds,
                     body = o->body_timeout_seconds, sessions = o->max_sessions,
                     anonymous = o->max_anonymous_sessions;
  if (!cl.GetNumber("page-workers", &workers, error) ||
      !cl.GetNumber("session-queue", &queue, error) ||
      !cl.GetNumber("connections-per-address", &per_address, error) ||
      !cl.GetNumber("header-timeout", &headers, error) ||
      !cl.GetNumber("body-timeout", &body, error) ||
      !cl.GetNumber("max-sessions", &sessions, error) ||
      !cl.GetNumber("max-anonymous-sessions", &anonymous, error)) {
    return false;
  }
  if (workers > 1024 || per_address == 0 || headers == 0 || body == 0 || sessions == 0 ||
      per_address > 1000000 || headers > 86400 || body > 86400) {
    *error = "an option is out of range";
    return false;
  }
  o->page_workers = static_cast<unsigned>(workers);
  o->session_queue_limit = static_cast<size_t>(queue);
  o->connections_per_address = static_cast<unsigned>(per_address);
  o->header_timeout_seconds = static_cast<unsigned>(headers);
  o->body_timeout_seconds = static_cast<unsigned>(body);
  o->max_sessions = static_cast<size_t>(sessions);
  o->max_anonymous_sessions = static_cast<size_t>(anonymous);
  return true;
}

// Every connection takes a descriptor: the soft limit goes up to the hard
// one, and the connection limit down to what fits beside the site's files.
void FitFileLimit(HostOptions* o) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  const rlim_t wanted = static_cast<rlim_t>(o->connection_limit) + kSpareDescriptors;
  if (limit.rlim_cur < wanted) {
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
  }
  if (limit.rlim_cur < wanted) {
    const rlim_t fits = limit.rlim_cur > 2 * kSpareDescriptors ? limit.rlim_cur - kSpareDescriptors
                                                               : kSpareDescriptors;
    o->connection_limit = static_cast<unsigned>(fits);
    std::fprintf(stderr, "brisvane-host: at most %u connections (file limit %llu)\n",
                 o->connection_limit, static_cast<unsigned long long>(limit.rlim_cur));
  }
}

// Where to point a browser, said once the address is listened on.
void AnnounceListening(const HostOptions& options, uint16_t port) {
  const std::string url = brisvane::host::BrowserUrl(options.bind_address, port);
  std::fprintf(stderr, "serving %s on %s\n", options.site_root.c_str(), url.c_str());
  std::error_code ec;
  if (std::filesystem::is_regular_file(options.site_root + "/admin/index.asp", ec)) {
    std::fprintf(stderr, "login page: %sadmin/index.asp\n", url.c_str());
  }
}

int Serve(const CommandLine& cl) {
  HostOptions options;
  std::string error;
  if (!ReadServeOptions(cl, &options, &error) || !ReadLoadOptions(cl, &options, &error)) {
    return Refuse(error);
  }
  FitFileLimit(&options);
  brisvane::ado::InitializeDriver();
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
  AnnounceListening(options, server.port());
  int sig = 0;
  sigwait(&stop_signals, &sig);
  std::fprintf(stderr, "stopping (signal %d)\n", sig);
  server.Stop();
  brisvane::ado::CloseIdleConnections();
  return 0;
}

// A code page option that must be one this build converts.
bool ReadCodePage(const CommandLine& cl, int* code_page, std::string* error) {
  unsigned long long cp = static_cast<unsigned long long>(*code_page);
  if (!cl.GetNumber("code-page", &cp, error)) return false;
  if (cp > 65535 || !brisvane::codepage::IsSupported(static_cast<int>(cp))) {
    *error = "unsupported code page " + std::to_string(cp);
    return false;
  }
  *code_page = static_cast<int>(cp);
  return true;
}

// The generated first password, set apart from what came before (the build
// output, in scripts/run.sh) so that it is seen and kept.
void ShowFirstPassword(const char* program, const std::string& site, const std::string& user,
                       const std::string& password) {
  const char kRule[] = "  ------------------------------------------------------------------\n";
  std::printf(
      "\n%s  The first administrator of %s:\n\n      name:      %s\n      password:  %s\n\n", kRule,
      site.c_str(), user.c_str(), password.c_str());
  std::printf("  This password is shown only this once: note it now.\n");
  std::printf("  To set a new one: %s set-password %s %s\n%s\n", program, site.c_str(),
              user.c_str(), kRule);
}

int InitSiteCommand(const CommandLine& cl, const char* program) {
  std::string error;
  if (!cl.OnlyKnown(kInitSiteOptions, &error)) return Refuse(error);
  if (cl.words.size() != 2) return Refuse("init-site needs the new site's folder");
  brisvane::host::SiteSetupOptions o;
  o.target = cl.words[1];
  o.source = cl.Get("from", BRISVANE_SITE_SOURCE);
  o.admin_user = cl.Get("admin-user", o.admin_user);
  o.admin_password_file = cl.Get("admin-password-file");
  if (!ReadCodePage(cl, &o.ansi_code_page, &error)) return Refuse(error);
  brisvane::codepage::SetAnsiCodePage(o.ansi_code_page);
  brisvane::InstallComponent();
  const brisvane::host::SiteSetupResult r = brisvane::host::InitSite(o);
  if (!r.ok) {
    std::fprintf(stderr, "brisvane-host: init-site: %s\n", r.error.c_str());
    return 1;
  }
  std::printf("site laid out in %s\n", o.target.c_str());
  if (r.generated_password.empty()) {
    std::printf("administrator: %s\n", o.admin_user.c_str());
  } else {
    // Only its digest is kept.
    ShowFirstPassword(program, o.target, o.admin_user, r.generated_password);
  }
  return 0;
}

int SetPasswordCommand(const CommandLine& cl) {
  std::string error;
  if (!cl.OnlyKnown(kSetPasswordOptions, &error)) return Refuse(error);
  if (cl.words.size() != 3) return Refuse("set-password needs the site folder and a name");
  brisvane::host::PasswordChange change;
  change.site_root = cl.words[1];
  change.admin_user = cl.words[2];
  if (!ReadCodePage(cl, &change.ansi_code_page, &error)) return Refuse(error);
  brisvane::codepage::SetAnsiCodePage(change.ansi_code_page);
  brisvane::InstallComponent();
  if (!brisvane::host::ReadNewPassword(cl.Get("password-file"), &change.password, &error) ||
      !brisvane::host::SetAdminPassword(change, &error)) {
    std::fprintf(stderr, "brisvane-host: set-password: %s\n", error.c_str());
    return 1;
  }
  std::printf("new password set for %s in %s\n", change.admin_user.c_str(),
              change.site_root.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  std::string error;
  if (!cl.Parse(argc, argv, Flags(), &error)) return Refuse(error);
  if (cl.Has("help")) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }
  const std::string command = cl.words.empty() ? "serve" : cl.words[0];
  if (command == "serve") return Serve(cl);
  if (command == "init-site") return InitSiteCommand(cl, argv[0]);
  if (command == "set-password") return SetPasswordCommand(cl);
  return Refuse("unknown command " + command);
}
