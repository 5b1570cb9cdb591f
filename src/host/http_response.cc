#include "host/http_response.h"

#include <ctime>

#include "http_date.h"
#include "platform/code_page.h"
#include "values/script_error.h"
#include "values/text.h"

namespace brisvane::host {
namespace {

// Header names are tokens; values may not break the header line.
bool IsToken(std::string_view s) {
  if (s.empty()) return false;
  for (unsigned char c : s) {
    if (c <= 32 || c >= 127 ||
        std::string_view("()<>@,;:\\\"/[]?={}").find(static_cast<char>(c)) !=
            std::string_view::npos) {
      return false;
    }
  }
  return true;
}

bool IsSafeValue(std::string_view s) {
  for (unsigned char c : s) {
    if (c == '\r' || c == '\n' || c == '\0') return false;
  }
  return true;
}

void CheckHeaderValue(std::string_view value) {
  if (!IsSafeValue(value)) RaisePlatform("Invalid header value.", "Response");
}

// The charset label a Content-Type names; "" when none.
std::string CharsetOf(std::string_view content_type) {
  const std::string lower = text::LCase(content_type);
  const size_t at = lower.find("charset=");
  if (at == std::string::npos) return {};
  std::string label = lower.substr(at + 8);
  const size_t end = label.find_first_of("; ");
  if (end != std::string::npos) label.resize(end);
  if (label.size() >= 2 && label.front() == '"' && label.back() == '"') {
    label = label.substr(1, label.size() - 2);
  }
  return label;
}

}  // namespace

void HttpResponse::Write(std::string_view text) {
  if (ended_) return;
  if (!segments_.empty() && segments_.back().text) {
    segments_.back().data.append(text);
  } else {
    segments_.push_back({true, std::string(text)});
  }
}

void HttpResponse::BinaryWrite(std::string_view bytes) {
  if (ended_) return;
  segments_.push_back({false, std::string(bytes)});
}

void HttpResponse::CheckHeadersAllowed() const {
  if (OutputSent() || ended_) {
    RaisePlatform("The HTTP headers are already written to the client browser.", "Response");
  }
}

void HttpResponse::SetContentType(std::string_view type) {
  CheckHeadersAllowed();
  CheckHeaderValue(type);
  content_type_ = type;
}

void HttpResponse::SetExpires(int32_t minutes) {
  CheckHeadersAllowed();
  const std::time_t when = std::time(nullptr) + static_cast<std::time_t>(minutes) * 60;
  // Of several expiry settings the earliest holds.
  if (!expires_ || when < *expires_) expires_ = when;
}

void HttpResponse::SetExpiresAbsolute(DateValue when) {
  CheckHeadersAllowed();
  const std::time_t t = TimeOfLocalDate(when);
  if (!expires_ || t < *expires_) expires_ = t;
}

void HttpResponse::SetCacheControl(std::string_view value) {
  CheckHeadersAllowed();
  CheckHeaderValue(value);
  cache_control_ = value;
}

void HttpResponse::AddHeader(std::string_view name, std::string_view value) {
  CheckHeadersAllowed();
  if (!IsToken(name)) RaisePlatform("Invalid header name.", "Response");
  CheckHeaderValue(value);
  headers_.emplace_back(std::string(name), std::string(value));
}

void HttpResponse::SetCodePage(int32_t code_page) {
  if (!codepage::IsSupported(code_page)) RaiseRuntime(kErrInvalidCall);
  code_page_ = code_page;
}

int32_t HttpResponse::CodePage() const {
  if (code_page_) return *code_page_;
  return session_ ? session_->code_page : codepage::kGbk;
}

int HttpResponse::BodyCodePage() const {
  const int named = codepage::CodePageOfCharset(CharsetOf(content_type_));
  return named != 0 && codepage::IsSupported(named) ? named : CodePage();
}

Reply HttpResponse::TakeReply() {
  Reply reply;
  const int cp = BodyCodePage();
  bool has_text = false;
  for (Segment& s : segments_) {
    if (s.text) {
      has_text = true;
      reply.body += codepage::Encode(s.data, cp);
    } else {
      reply.body += s.data;
    }
  }
  segments_.clear();
  std::string type = content_type_;
  const bool textual = text::LCase(type).rfind("text/", 0) == 0;
  if (CharsetOf(type).empty() && (has_text || textual)) {
    type += "; charset=" + codepage::CharsetOfCodePage(cp);
  }
  reply.headers.emplace_back("Content-Type", type);
  if (expires_) reply.headers.emplace_back("Expires", HttpDate(*expires_));
  if (!cache_control_.empty()) reply.headers.emplace_back("Cache-Control", cache_control_);
  for (auto& h : headers_) reply.headers.push_back(std::move(h));
  headers_.clear();
  return reply;
}

}  // namespace brisvane::host
