#include "host/site_handler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "host/content_types.h"
#include "host/site_path.h"
#include "runtime/global.h"
#include "runtime/object.h"

namespace brisvane::host {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view kDefaultPages[] = {"index.asp", "index.html", "index.htm"};

// The value of one cookie in a Cookie header.
std::string CookieValue(const std::string& header, std::string_view name) {
  size_t pos = 0;
  while (pos < header.size()) {
    size_t end = header.find(';', pos);
    if (end == std::string::npos) end = header.size();
    std::string_view part = std::string_view(header).substr(pos, end - pos);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    if (part.size() > name.size() && part.substr(0, name.size()) == name &&
        part[name.size()] == '=') {
      return std::string(part.substr(name.size() + 1));
    }
    pos = end + 1;
  }
  return {};
}

std::string FolderOf(const std::string& relative_path) {
  return fs::path(relative_path).parent_path().string();
}

}  // namespace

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
                options.ansi_code_page),
      runner_(options.site_root, options.ansi_code_page),
      application_(std::make_shared<SharedApplication>()) {}

HandlerReply SiteHandler::Handle(RequestInfo info) {
  if (!options_.error_log_folder.empty()) global::SetComponentFolder(options_.error_log_folder);
  if (info.method != "GET" && info.method != "HEAD" && info.method != "POST") {
    HandlerReply r = TextReply(405, "Method Not Allowed");
    r.reply.headers.emplace_back("Allow", "GET, HEAD, POST");
    return r;
  }
  const auto relative = SiteRelativePath(info.path);
  if (!relative) return TextReply(403, "Forbidden");
  const std::string full = (fs::path(options_.site_root) / *relative).string();
  std::error_code ec;
  const auto status = fs::status(full, ec);
  if (ec || !fs::exists(status)) return TextReply(404, "Not Found");
  if (!IsInsideSite(options_.site_root, full)) return TextReply(403, "Forbidden");
  if (fs::is_directory(status)) return ServeDirectory(std::move(info), *relative);
  if (!fs::is_regular_file(status)) return TextReply(404, "Not Found");
  if (IsHostPage(*relative)) return ServeHostPage(std::move(info), *relative);
  const std::string type = StaticContentType(*relative, options_.ansi_code_page);
  if (type.empty()) return TextReply(404, "Not Found");
  if (info.method == "POST") return TextReply(405, "Method Not Allowed");
  return ServeStatic(info, full, type);
}

HandlerReply SiteHandler::ServeDirectory(RequestInfo info, const std::string& relative_path) {
  if (!info.path.empty() && info.path.back() != '/') {
    HandlerReply r = TextReply(301, "Moved Permanently");
    // The path passed SiteRelativePath, so it holds no line break.
    r.reply.headers.emplace_back("Location",
                                 info.path + "/" + (info.query.empty() ? "" : "?" + info.query));
    return r;
  }
  for (std::string_view name : kDefaultPages) {
    const std::string candidate = relative_path + std::string(name);
    std::error_code ec;
    const fs::path full = fs::path(options_.site_root) / candidate;
    if (!fs::is_regular_file(full, ec)) continue;
    if (IsHostPage(candidate)) return ServeHostPage(std::move(info), candidate);
    return ServeStatic(info, full.string(), StaticContentType(candidate, options_.ansi_code_page));
  }
  return TextReply(403, "Forbidden");  // no directory listing
}

HandlerReply SiteHandler::ServeStatic(const RequestInfo&, const std::string& full_path,
                                      const std::string& content_type) {
  const int fd = open(full_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return TextReply(404, "Not Found");
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    close(fd);
    return TextReply(404, "Not Found");
  }
  HandlerReply r;
  r.reply.headers.emplace_back("Content-Type", content_type);
  r.file_fd = fd;
  r.file_size = static_cast<uint64_t>(st.st_size);
  return r;
}

std::shared_ptr<SessionData> SiteHandler::SessionOf(const RequestInfo& info, bool* created) {
  const std::string id = CookieValue(info.Header("Cookie"), kSessionCookieName);
  if (auto found = sessions_.Find(id)) {
    *created = false;
    return found;
  }
  *created = true;
  return sessions_.Create();
}

HandlerReply SiteHandler::ServeHostPage(RequestInfo info, const std::string& relative_path) {
  bool created = false;
  std::shared_ptr<SessionData> session = SessionOf(info, &created);
  std::lock_guard serve(session->serve_lock);

  auto context = std::make_shared<RequestContext>();
  auto response = std::make_shared<HttpResponse>(session);
  context->response = response;
  context->request = std::make_shared<HttpRequest>(
      std::move(info), [response] { return static_cast<int>(response->CodePage()); });
  context->session = std::make_shared<HttpSession>(session);
  context->server = std::make_shared<HttpServer>(options_.site_root, FolderOf(relative_path),
                                                 response, options_.script_timeout_seconds);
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
  if (created) r.reply.headers.emplace_back("Set-Cookie", SessionStore::CookieHeader(*session));
  if (session->abandoned) sessions_.Remove(session->id);
  return r;
}

}  // namespace brisvane::host
