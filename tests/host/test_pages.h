// A page class for host tests, registered as "Test.Probe": each block does
// one thing a real page does through the host objects, so a host page can
// exercise the host by calling the block it needs.
#ifndef BRISVANE_TESTS_HOST_TEST_PAGES_H_
#define BRISVANE_TESTS_HOST_TEST_PAGES_H_

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "frame/global.h"
#include "frame/page.h"
#include "platform/http_fetch.h"
#include "values/date_time.h"
#include "values/object_factory.h"
#include "values/script_error.h"

namespace brisvane::testing {

inline std::atomic<int> probe_in_flight{0};
inline std::atomic<int> probe_max_in_flight{0};

namespace probe {

inline std::string Q(std::string_view name) { return global::HostRequest().Item(name); }
inline void W(std::string_view text) { global::HostResponse().Write(text); }

// 1: copies its arguments into the properties (as many as there are) and
// lists them all.
inline void Init(Page& page, const BlockSlot&, std::span<Variant> args) {
  std::string out = "[args";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i < page.PropertyCount()) page.Prop(i) = args[i];
    out += "|" + CStr(args[i]);
  }
  W(out + "]");
}
// 2: lists the properties.
inline void Props(Page& page, const BlockSlot&, std::span<Variant>) {
  std::string out = "[props";
  for (size_t i = 0; i < page.PropertyCount(); ++i) out += "|" + CStr(page.Prop(i));
  W(out + "]");
}
// 3: the request value "word" in the code page in force.
inline void Word(Page&, const BlockSlot&, std::span<Variant>) { W("[word:" + Q("word") + "]"); }
// 4: switches the response to UTF-8, then reads "word".
inline void Utf8Word(Page&, const BlockSlot&, std::span<Variant>) {
  global::HostResponse().SetCodePage(65001);
  W("[word:" + Q("word") + "]");
}
// 5: counts the requests of the session.
inline void Count(Page&, const BlockSlot&, std::span<Variant>) {
  Session& s = global::HostSession();
  const Variant n = s.Get("n");
  const int32_t next = n.IsEmpty() ? 1 : CLng(n) + 1;
  s.Set("n", Variant(next));
  W("[n:" + std::to_string(next) + "]");
}
// 6: ends the response.
inline void End(Page&, const BlockSlot&, std::span<Variant>) {
  W("[end]");
  EndResponse();
}
// 7: fails; its trap logs the error and the block returns normally.
inline void Fail(Page&, const BlockSlot&, std::span<Variant>) { RaisePlatform("probe failure"); }
// 8: maps the request value "p".
inline void MapPath(Page&, const BlockSlot&, std::span<Variant>) {
  W("[path:" + global::HostServer().MapPath(Q("p")) + "]");
}
// 9: a link carrying "word" URL-encoded in the code page in force.
inline void Link(Page&, const BlockSlot&, std::span<Variant>) {
  W("[link:echo.asp?word=" + global::HostServer().URLEncode(Q("word")) + "]");
}
// 10: the no-cache headers and one of its own.
inline void Headers(Page&, const BlockSlot&, std::span<Variant>) {
  Response& r = global::HostResponse();
  DateValue yesterday = Now();
  yesterday.serial -= 1;
  r.SetExpiresAbsolute(yesterday);
  r.SetExpires(0);
  r.SetCacheControl("no-cache");
  r.AddHeader("Pragma", "No-Cache");
}
// 11: takes a while, noting how many probes run at once.
inline void Slow(Page&, const BlockSlot&, std::span<Variant>) {
  const int now = ++probe_in_flight;
  int seen = probe_max_in_flight.load();
  while (now > seen && !probe_max_in_flight.compare_exchange_weak(seen, now)) {
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  --probe_in_flight;
  W("[slow]");
}
// 12: ends the session.
inline void Abandon(Page&, const BlockSlot&, std::span<Variant>) {
  global::HostSession().Abandon();
}
// 13: unbuffered output, then a header: the header must fail.
inline void LateHeader(Page&, const BlockSlot&, std::span<Variant>) {
  Response& r = global::HostResponse();
  r.SetBuffer(false);
  W("[out]");
  r.AddHeader("X-Late", "1");
  W("[not reached]");
}
// 14: a binary body.
inline void Bitmap(Page&, const BlockSlot&, std::span<Variant>) {
  Response& r = global::HostResponse();
  r.SetContentType("image/bmp");
  r.BinaryWrite(std::string_view("BM\x00\xff", 4));
}
// 15: the repeated form or query value "id" by index, and REMOTE_ADDR.
inline void Ids(Page&, const BlockSlot&, std::span<Variant>) {
  const Request& q = global::HostRequest();
  const RequestCollection& f = q.Form().Has("id") ? q.Form() : q.QueryString();
  std::string out = "[ids:" + std::to_string(f.Count("ID"));
  for (int i = 1; i <= f.Count("id"); ++i) out += "|" + f.Item("Id", i);
  out += "|all=" + f.Item("id") + "|addr=" + q.ServerVariables("REMOTE_ADDR") + "]";
  W(out);
}
// 16: an application value shared by every session.
inline void AppCount(Page&, const BlockSlot&, std::span<Variant>) {
  Application& a = global::HostApplication();
  const Variant n = a.Get("hits");
  const int32_t next = n.IsEmpty() ? 1 : CLng(n) + 1;
  a.Set("hits", Variant(next));
  W("[hits:" + std::to_string(next) + "]");
}
// 17: switches the session to UTF-8.
inline void SessionUtf8(Page&, const BlockSlot&, std::span<Variant>) {
  global::HostSession().SetCodePage(65001);
}

// 18: a text body whose Content-Type names its own charset.
inline void NamedCharset(Page&, const BlockSlot&, std::span<Variant>) {
  global::HostResponse().SetContentType("text/plain; charset=utf-8");
  W("中文");
}

// 19: works longer than a client may stay idle.
inline void Long(Page&, const BlockSlot&, std::span<Variant>) {
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  W("[long]");
}

// 20: fetches the address "u" through the HTTP client and writes the body.
inline void Fetch(Page&, const BlockSlot&, std::span<Variant>) {
  W("[fetched:" + http::Get(http::CheckedAddress(Q("u"), 65001), http::FetchLimits()).body + "]");
}
// 21: asks for a new session id, as the login does.
inline void Renew(Page&, const BlockSlot&, std::span<Variant>) { global::HostSession().RenewId(); }

}  // namespace probe

inline const PageClass& ProbeClass() {
  static const PageClass cls = [] {
    PageClass c;
    c.number = 9001;
    c.page = "\\admin\\probe.asp";
    c.properties = {"A", "B", "C", "DB"};
    const BlockFn fns[] = {probe::Init,        probe::Props,        probe::Word, probe::Utf8Word,
                           probe::Count,       probe::End,          probe::Fail, probe::MapPath,
                           probe::Link,        probe::Headers,      probe::Slow, probe::Abandon,
                           probe::LateHeader,  probe::Bitmap,       probe::Ids,  probe::AppCount,
                           probe::SessionUtf8, probe::NamedCharset, probe::Long, probe::Fetch,
                           probe::Renew};
    for (BlockFn fn : fns) c.blocks.push_back(BlockSlot{fn, {}, fn == probe::Init});
    return c;
  }();
  return cls;
}

inline void RegisterProbe() {
  RegisterProgId("Test.Probe", [] { return ObjectRef(Page::Create(ProbeClass())); });
}

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_HOST_TEST_PAGES_H_
