#include "tests/support/fake_host.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "frame/encoding.h"
#include "frame/error_log.h"
#include "host/site_path.h"
#include "tests/support/files.h"
#include "values/object_factory.h"
#include "values/script_error.h"
#include "values/text.h"

namespace brisvane::testing {
namespace fs = std::filesystem;

std::string FakeCollection::Item(std::string_view name) const {
  std::string out;
  bool first = true;
  for (const auto& [key, value] : entries_) {
    if (!NamesEqual(key, name)) continue;
    if (!first) out += ", ";
    out += value;
    first = false;
  }
  return out;
}

int FakeCollection::Count(std::string_view name) const {
  int n = 0;
  for (const auto& entry : entries_) n += NamesEqual(entry.first, name) ? 1 : 0;
  return n;
}

std::string FakeCollection::Item(std::string_view name, int index) const {
  int n = 0;
  for (const auto& [key, value] : entries_) {
    if (NamesEqual(key, name) && ++n == index) return value;
  }
  RaiseRuntime(kErrSubscript);
}

std::string FakeRequest::ServerVariables(std::string_view name) const {
  for (const auto& [key, value] : server_variables) {
    if (NamesEqual(key, name)) return value;
  }
  return std::string();
}

void FakeResponse::Write(std::string_view text) {
  if (!ended) body.append(text);
}

void FakeResponse::BinaryWrite(std::string_view bytes) {
  if (!ended) body.append(bytes);
}

void FakeResponse::CheckHeadersAllowed() const {
  if (refuse_headers || ended || (!buffer && !body.empty())) {
    RaisePlatform("The HTTP headers are already written to the client browser.", "Response");
  }
}

void FakeResponse::SetExpires(int32_t minutes) {
  CheckHeadersAllowed();
  expires_set = true;
  expires = minutes;
}

void FakeResponse::SetExpiresAbsolute(DateValue when) {
  CheckHeadersAllowed();
  expires_absolute_set = true;
  expires_absolute = when;
}

void FakeResponse::SetCacheControl(std::string_view value) {
  CheckHeadersAllowed();
  cache_control = value;
}

void FakeResponse::AddHeader(std::string_view name, std::string_view value) {
  CheckHeadersAllowed();
  headers.emplace_back(std::string(name), std::string(value));
}

std::string FakeResponse::Header(std::string_view name) const {
  std::string found;
  for (const auto& [key, value] : headers) {
    if (NamesEqual(key, name)) found = value;
  }
  return found;
}

Variant FakeSession::Get(std::string_view name) const {
  auto it = values.find(text::LCase(name));
  return it == values.end() ? Variant() : it->second;
}

void FakeSession::Set(std::string_view name, const Variant& value) {
  values[text::LCase(name)] = value;
}

void FakeSession::Remove(std::string_view name) { values.erase(text::LCase(name)); }

bool FakeSession::Has(std::string_view name) const { return values.count(text::LCase(name)) != 0; }

// The host's own mapping, so pages see the same paths in tests as served.
std::string FakeServer::MapPath(std::string_view path) const {
  return host::MapSitePath(site_root_, page_folder_, path);
}

ObjectRef FakeServer::CreateObject(std::string_view prog_id) {
  return CreateObjectWithSettings(prog_id, platform);
}

std::string FakeServer::URLEncode(std::string_view text) const {
  if (response) return UrlEncode(text, response->CodePage());
  return UrlEncode(text, session_ ? session_->code_page : 936);
}

Variant FakeApplication::Get(std::string_view name) const {
  auto it = values.find(text::LCase(name));
  return it == values.end() ? Variant() : it->second;
}

void FakeApplication::Set(std::string_view name, const Variant& value) {
  values[text::LCase(name)] = value;
}

ObjectRef FakeObjectContext::Item(std::string_view name) const {
  auto it = items.find(std::string(name));
  return it == items.end() ? nullptr : it->second;
}

FakeHost::FakeHost(std::string site_root, std::string page_folder)
    : site_root_(std::move(site_root)), page_folder_(std::move(page_folder)) {
  session = std::make_shared<FakeSession>();
  application = std::make_shared<FakeApplication>();
  server = std::make_shared<FakeServer>(site_root_, page_folder_, session.get());
  NextRequest();
}

void FakeHost::NextRequest() {
  request = std::make_shared<FakeRequest>();
  response = std::make_shared<FakeResponse>();
  FillContext();
}

void FakeHost::FillContext() {
  context = std::make_shared<FakeObjectContext>();
  context->items["Application"] = application;
  context->items["Server"] = server;
  context->items["Session"] = session;
  context->items["Request"] = request;
  context->items["Response"] = response;
  server->response = response.get();
}

std::unique_ptr<global::CallScope> FakeHost::Bind() const {
  return std::make_unique<global::CallScope>(context);
}

TempDir::TempDir() {
  std::string templ = (fs::temp_directory_path() / "brisvane-test-XXXXXX").string();
  char* made = mkdtemp(templ.data());
  path_ = made ? made : templ;
  global::SetComponentFolder(path_);
}

TempDir::~TempDir() {
  global::SetComponentFolder("");
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::vector<std::string> TempDir::LogLines() const {
  std::vector<std::string> lines;
  const std::string content = ReadFileBytes(path_ + "/" + std::string(kErrorLogFileName));
  size_t pos = 0;
  while (pos < content.size()) {
    size_t end = content.find("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(content.substr(pos));
      break;
    }
    lines.push_back(content.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

}  // namespace brisvane::testing
