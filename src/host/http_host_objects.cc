#include "host/http_host_objects.h"

#include <algorithm>

#include "frame/encoding.h"
#include "host/site_path.h"
#include "platform/code_page.h"
#include "values/script_error.h"
#include "values/text.h"

namespace brisvane::host {
namespace {

bool IsUrlEncodedForm(const RequestInfo& info) {
  const std::string type = text::LCase(info.Header("Content-Type"));
  return type.rfind("application/x-www-form-urlencoded", 0) == 0;
}

// "HTTP_USER_AGENT" for "User-Agent".
std::string CgiName(std::string_view header) {
  std::string name = "HTTP_" + text::UCase(header);
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

}  // namespace

std::string RequestInfo::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (NamesEqual(key, name)) return value;
  }
  return {};
}

HttpRequest::HttpRequest(RequestInfo info, std::function<int()> code_page)
    : info_(std::move(info)),
      query_(ParseUrlEncoded(info_.query), code_page),
      form_(IsUrlEncodedForm(info_) ? ParseUrlEncoded(info_.body) : RawPairs(), code_page) {}

std::string HttpRequest::ServerVariables(std::string_view name) const {
  if (NamesEqual(name, "REMOTE_ADDR") || NamesEqual(name, "REMOTE_HOST")) {
    return info_.remote_addr;
  }
  if (NamesEqual(name, "REQUEST_METHOD")) return info_.method;
  if (NamesEqual(name, "QUERY_STRING")) return info_.query;
  if (NamesEqual(name, "SCRIPT_NAME") || NamesEqual(name, "URL") || NamesEqual(name, "PATH_INFO")) {
    return info_.path;
  }
  if (NamesEqual(name, "SERVER_PORT")) return info_.server_port;
  if (NamesEqual(name, "CONTENT_TYPE")) return info_.Header("Content-Type");
  if (NamesEqual(name, "CONTENT_LENGTH")) return std::to_string(info_.body.size());
  if (NamesEqual(name, "SERVER_NAME")) {
    std::string host = info_.Header("Host");
    const size_t colon = host.rfind(':');
    if (colon != std::string::npos && host.find(']', colon) == std::string::npos) {
      host.resize(colon);
    }
    return host;
  }
  for (const auto& [key, value] : info_.headers) {
    if (NamesEqual(CgiName(key), name)) return value;
  }
  return {};
}

Variant HttpSession::Get(std::string_view name) const {
  auto it = data_->values.find(text::LCase(name));
  return it == data_->values.end() ? Variant() : it->second;
}

void HttpSession::Set(std::string_view name, const Variant& value) {
  data_->values[text::LCase(name)] = value;
}

void HttpSession::Remove(std::string_view name) { data_->values.erase(text::LCase(name)); }

void HttpSession::SetCodePage(int32_t code_page) {
  if (!codepage::IsSupported(code_page)) RaiseRuntime(kErrInvalidCall);
  data_->code_page = code_page;
}

std::string HttpServer::MapPath(std::string_view path) const {
  return MapSitePath(site_root_, page_folder_, path);
}

ObjectRef HttpServer::CreateObject(std::string_view prog_id) {
  return CreateObjectWithSettings(prog_id, limits_.platform);
}

std::string HttpServer::URLEncode(std::string_view text) const {
  return UrlEncode(text, response_ ? response_->CodePage() : codepage::kGbk);
}

int32_t HttpServer::ScriptTimeLimit() const {
  return std::max<int32_t>(0, std::min(script_timeout_, limits_.max_script_timeout_seconds));
}

bool HttpServer::ScriptTimedOut() const {
  return clock_() - started_ > std::chrono::seconds(ScriptTimeLimit());
}

Variant SharedApplication::Get(std::string_view name) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(text::LCase(name));
  return it == values_.end() ? Variant() : it->second;
}

void SharedApplication::Set(std::string_view name, const Variant& value) {
  std::lock_guard lock(mutex_);
  values_[text::LCase(name)] = value;
}

ObjectRef RequestContext::Item(std::string_view name) const {
  if (name == "Application") return application;
  if (name == "Server") return server;
  if (name == "Session") return session;
  if (name == "Request") return request;
  if (name == "Response") return response;
  return nullptr;
}

}  // namespace brisvane::host
