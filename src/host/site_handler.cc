#include "host/site_handler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <utility>

#include "content_types.h"
#include "frame/global.h"
#include "host/site_path.h"
#include "platform/database_files.h"
#include "values/object.h"

namespace brisvane::host {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view kDefaultPages[] = {"index.asp", "index.html", "index.htm"};

}  // namespace

SiteHandler::OpenFile::~OpenFile() {
  if (fd >= 0) close(fd);
}

namespace {

std::string FolderOf(const std::string& relative_path) {
  return fs::path(relative_path).parent_path().string();
}

LoginThrottleLimits ThrottleLimits(const HostOptions& options) {
  LoginThrottleLimits limits;
  limits.max_failures = options.login_failure_limit;
  limits.window = std::chrono::seconds(options.login_failure_window_seconds);
  limits.max_entries = options.login_throttle_entries;
  return limits;
}

}  // namespace

std::vector<std::string> CookieValues(const HeaderList& headers, std::string_view name) {
  std::vector<std::string> values;
  for (const auto& [header_name, header] : headers) {
    if (!NamesEqual(header_name, "Cookie")) continue;
    size_t pos = 0;
    while (pos < header.size()) {
      size_t end = header.find(';', pos);
      if (end == std::string::npos) end = header.size();
      std::string_view part = std::string_view(header).substr(pos, end - pos);
      while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
      if (part.size() > name.size() && part.substr(0, name.size()) == name &&
          part[name.size()] == '=') {
        values.emplace_back(part.substr(name.size() + 1));
      }
      pos = end + 1;
    }
  }
  return values;
}

HandlerReply TextReply(int status, std::string text) {
  HandlerReply r;
  r.reply.status = status;
  r.reply.headers.emplace_back("Content-Type", "text/plain; charset=utf-8");
  r.reply.body = std::move(text) + "\n";
  return r;
}

SiteHandler::SiteHandler(const HostOptions& options)
    : options_(options),
      sessions_(std::chrono::seconds(options.session_timeout_minutes * 60), options.max_sessions,
                options.ansi_code_page, options.max_anonymous_sessions, options.clock),
      runner_(options.site_root, options.ansi_code_page),
      folder_(options.site_root),
      application_(std::make_shared<SharedApplication>()),
      login_throttle_(ThrottleLimits(options), options.clock) {}

Route SiteHandler::Prepare(const RequestInfo& info) {
  if (info.method != "GET" && info.method != "HEAD" && info.method != "POST") {
    HandlerReply r = TextReply(405, "Method Not Allowed");
    r.reply.headers.emplace_back("Allow", "GET, HEAD, POST");
    return {std::move(r), {}};
  }
  const auto relative = SiteRelativePath(info.path);
  if (!relative) return {TextReply(403, "Forbidden"), {}};
  // Only SQLite opens a database file in this process: any other descriptor
  // of it, once closed, drops SQLite's locks (platform/database_files.h).
  // So the name decides before anything is opened: a database name is not
  // there, and a name that is neither a host page nor a served type is
  // opened only if it is a folder.
  if (dbfiles::IsDatabaseName(*relative)) return {TextReply(404, "Not Found"), {}};
  const bool served = IsHostPage(*relative) || IsServedName(*relative);
  if (served && !IsHostPage(*relative) && info.method != "POST") {
    if (auto kept = ServeKept(*relative)) return {std::move(*kept), {}};
  }
  OpenFile file;
  const SiteFolder::Result opened = folder_.Open(
      *relative, served ? SiteFolder::Want::kFileOrFolder : SiteFolder::Want::kFolderOnly, &file.fd,
      &file.st);
  if (opened == SiteFolder::Result::kOutside) return {TextReply(403, "Forbidden"), {}};
  if (opened != SiteFolder::Result::kOpened) return {TextReply(404, "Not Found"), {}};
  if (S_ISDIR(file.st.st_mode)) return ServeDirectory(info, *relative);
  if (!S_ISREG(file.st.st_mode)) return {TextReply(404, "Not Found"), {}};
  if (IsHostPage(*relative)) return {std::nullopt, *relative};
  const std::string type = StaticContentType(*relative, options_.ansi_code_page);
  if (type.empty()) return {TextReply(404, "Not Found"), {}};
  if (info.method == "POST") return {TextReply(405, "Method Not Allowed"), {}};
  return {ServeStatic(*relative, std::move(file), type), {}};
}

Route SiteHandler::ServeDirectory(const RequestInfo& info, const std::string& relative_path) {
  if (!info.path.empty() && info.path.back() != '/') {
    HandlerReply r = TextReply(301, "Moved Permanently");
    // The path passed SiteRelativePath, so it holds no line break.
    r.reply.headers.emplace_back("Location",
                                 info.path + "/" + (info.query.empty() ? "" : "?" + info.query));
    return {std::move(r), {}};
  }
  for (std::string_view name : kDefaultPages) {
    const std::string candidate = relative_path + std::string(name);
    OpenFile file;
    if (folder_.Open(candidate, SiteFolder::Want::kFileOrFolder, &file.fd, &file.st) !=
            SiteFolder::Result::kOpened ||
        !S_ISREG(file.st.st_mode)) {
      continue;
    }
    if (IsHostPage(candidate)) return {std::nullopt, candidate};
    return {ServeStatic(candidate, std::move(file),
                        StaticContentType(candidate, options_.ansi_code_page)),
            {}};
  }
  if (relative_path.empty()) {
    // A site without a home page of its own: the administration area is
    // what there is to see.
    HandlerReply r = TextReply(302, "Found");
    r.reply.headers.emplace_back("Location", "/admin/");
    return {std::move(r), {}};
  }
  return {TextReply(403, "Forbidden"), {}};  // no directory listing
}

std::optional<HandlerReply> SiteHandler::ServeKept(const std::string& relative_path) {
  if (!static_files_.Holds(relative_path)) return std::nullopt;
  struct stat st {};
  // The same walk and refusals as an open, with nothing opened for reading.
  if (!folder_.Look(relative_path, &st) || !S_ISREG(st.st_mode) ||
      dbfiles::IsOpenDatabase(st.st_dev, st.st_ino)) {
    return std::nullopt;
  }
  StaticFileCache::Bytes bytes = static_files_.Find(relative_path, st);
  if (!bytes) return std::nullopt;
  HandlerReply r;
  r.reply.headers.emplace_back("Content-Type",
                               StaticContentType(relative_path, options_.ansi_code_page));
  r.kept_body = std::move(bytes);
  return r;
}

HandlerReply SiteHandler::ServeStatic(const std::string& relative_path, OpenFile file,
                                      const std::string& content_type) {
  HandlerReply r;
  r.reply.headers.emplace_back("Content-Type", content_type);
  if (auto bytes = static_files_.Read(relative_path, file.fd, file.st)) {
    r.kept_body = std::move(bytes);
    return r;  // `file` closes here
  }
  r.file_size = static_cast<uint64_t>(file.st.st_size);
  r.file_fd = std::exchange(file.fd, -1);
  return r;
}

std::shared_ptr<SessionData> SiteHandler::SessionOf(const RequestInfo& info, bool* created) {
  // A sibling host on the same name may have planted a cookie of the same
  // name: the one this host issued is the one it knows.
  for (const std::string& id : CookieValues(info.headers, kSessionCookieName)) {
    if (auto found = sessions_.Find(id)) {
      *created = false;
      return found;
    }
  }
  *created = true;
  return sessions_.Create();
}

HandlerReply SiteHandler::RunPage(RequestInfo info, const std::string& relative_path,
                                  std::shared_ptr<SessionData> session, bool created) {
  if (!options_.error_log_folder.empty()) global::SetComponentFolder(options_.error_log_folder);
  auto context = std::make_shared<RequestContext>();
  auto response = std::make_shared<HttpResponse>(session);
  context->response = response;
  context->request = std::make_shared<HttpRequest>(
      std::move(info), [response] { return static_cast<int>(response->CodePage()); });
  context->session = std::make_shared<HttpSession>(session);
  ServerLimits limits;
  limits.script_timeout_seconds = options_.script_timeout_seconds;
  limits.max_script_timeout_seconds = options_.max_script_timeout_seconds;
  limits.throttle = &login_throttle_;
  limits.platform = options_.platform;
  limits.clock = options_.clock;
  context->server =
      std::make_shared<HttpServer>(options_.site_root, FolderOf(relative_path), response, limits);
  context->application = application_;

  const RunOutcome outcome = runner_.Run(relative_path, context);
  HandlerReply r;
  if (outcome.status == RunOutcome::Status::kSyntaxError ||
      outcome.status == RunOutcome::Status::kRuntimeError) {
    std::fprintf(stderr, "host page error: %s\n", outcome.message.c_str());
    r = TextReply(500, "Host page error: " + outcome.message);
  } else {
    r.reply = response->TakeReply();
  }
  std::shared_ptr<SessionData> answered = session;
  if (session->abandoned) {
    sessions_.Remove(session->id);
  } else if (session->renew_id) {
    answered = sessions_.Renew(session);
    created = true;
  }
  if (created) r.reply.headers.emplace_back("Set-Cookie", SessionStore::CookieHeader(*answered));
  return r;
}

}  // namespace brisvane::host
