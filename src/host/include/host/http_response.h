// The response object of one HTTP request. Text is kept as the page wrote
// it and encoded once, when the answer is sent, so the whole body is in the
// one encoding its Content-Type names: the charset the page's ContentType
// names, else the code page in force (Response.CodePage when the page set
// it, else the session's).
#ifndef BRISVANE_HOST_HTTP_RESPONSE_H_
#define BRISVANE_HOST_HTTP_RESPONSE_H_

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/host_objects.h"
#include "host/session_store.h"

namespace brisvane::host {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// What goes out: status, headers and body bytes.
struct Reply {
  int status = 200;
  HeaderList headers;
  std::string body;
};

class HttpResponse : public Response {
 public:
  explicit HttpResponse(std::shared_ptr<SessionData> session) : session_(std::move(session)) {}

  void Write(std::string_view text) override;
  void BinaryWrite(std::string_view bytes) override;
  void End() override { ended_ = true; }
  bool Ended() const override { return ended_; }

  void SetBuffer(bool buffer) override { buffer_ = buffer; }
  void SetContentType(std::string_view type) override;
  void SetExpires(int32_t minutes) override;
  void SetExpiresAbsolute(DateValue when) override;
  void SetCacheControl(std::string_view value) override;
  void AddHeader(std::string_view name, std::string_view value) override;
  void SetCodePage(int32_t code_page) override;
  int32_t CodePage() const override;

  // Moves the answer out: the body encoded, the headers the page set.
  Reply TakeReply();

 private:
  struct Segment {
    bool text;
    std::string data;  // UTF-8 for text, bytes otherwise
  };
  void CheckHeadersAllowed() const;
  bool OutputSent() const { return !buffer_ && !segments_.empty(); }
  int BodyCodePage() const;

  std::shared_ptr<SessionData> session_;
  std::vector<Segment> segments_;
  bool ended_ = false;
  bool buffer_ = true;
  std::string content_type_ = "text/html";
  std::optional<int32_t> code_page_;
  std::optional<std::time_t> expires_;
  std::string cache_control_;
  HeaderList headers_;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_HTTP_RESPONSE_H_
