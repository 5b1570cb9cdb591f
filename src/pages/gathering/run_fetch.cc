// Fetching a page and decoding its bytes.
#include <exception>
#include <string>
#include <string_view>

#include "frame/global.h"
#include "gathering/run_procedures.h"
#include "gathering_properties.h"
#include "values/object.h"
#include "values/script_error.h"

namespace brisvane::gathering {
namespace {

// The request objects in their order of preference; the first that can be
// created serves the fetch.
constexpr std::string_view kRequestProgIds[] = {"MSXML2.XMLHTTP.4.0", "MSXML2.XMLHTTP.3.0",
                                                "MSXML2.XMLHTTP", "Microsoft.XMLHttp"};

constexpr int32_t kCompleted = 4;
constexpr int32_t kStatusOk = 200;

// Runs one step of the fetch; a failure is skipped and reported as false.
// The end-of-response signal is no failure: it ends the page.
template <class F>
bool Step(F&& step) {
  try {
    step();
    return true;
  } catch (const ScriptError& e) {
    if (e.IsEndResponse()) throw;
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

ObjectRef CreateRequestObject() {
  ObjectRef request;
  for (std::string_view id : kRequestProgIds) {
    if (Step([&] { request = global::HostServer().CreateObject(id); }) && request) break;
  }
  return request;
}

// Decoded remote text keeps tab, CR and LF but no NUL or other C0 control:
// they would be stored in records and published. In UTF-8 those bytes
// stand only for themselves, so they can go one by one.
Variant WithoutControls(const Variant& decoded) {
  if (!decoded.IsString()) return decoded;
  std::string text = decoded.AsString();
  std::erase_if(text, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\t' && c != '\r' && c != '\n';
  });
  return Variant(std::move(text));
}

}  // namespace

void GetHTTPPage(Page& page, std::span<Variant> args, Variant& result) {
  const Variant url = args.empty() ? Variant() : args[0];
  ObjectRef request = CreateRequestObject();
  if (!request) return;
  std::vector<Variant> open_args = {Variant("GET"), url, Variant(false)};
  if (!Step([&] { request->Invoke("Open", open_args); })) return;
  Step([&] { request->Invoke("Send", {}); });
  // A test that cannot be read counts as failed: nothing usable arrived.
  bool completed = false;
  Step([&] {
    completed = CompareNumber(request->GetProperty("Readystate"), Variant(kCompleted)) == 0;
  });
  if (!completed) return;
  bool ok = false;
  Step([&] { ok = CompareNumber(request->GetProperty("Status"), Variant(kStatusOk)) == 0; });
  if (!ok) return;
  Step([&] {
    std::vector<Variant> decode_args = {request->GetProperty("ResponseBody"), page.Prop(kCharset)};
    result = page.Call("BytesToBstr", decode_args);
  });
}

void BytesToBstr(Page&, std::span<Variant> args, Variant& result) {
  if (args.size() != 2) RaiseRuntime(kErrWrongArgCount);
  ObjectRef stream = global::HostServer().CreateObject("Adodb.Stream");
  stream->LetProperty("Type", Variant(int32_t{1}));
  stream->LetProperty("Mode", Variant(int32_t{3}));
  stream->Invoke("Open", {});
  stream->Invoke("Write", args.first(1));
  stream->LetProperty("Position", Variant(int32_t{0}));
  stream->LetProperty("Type", Variant(int32_t{2}));
  stream->LetProperty("Charset", args[1]);
  result = WithoutControls(stream->Invoke("ReadText", {}));
  stream->Invoke("Close", {});
}

void GBToUTF8(Page&, std::span<Variant> args, Variant& result) {
  if (args.size() != 1) RaiseRuntime(kErrWrongArgCount);
  global::HostResponse().SetCodePage(65001);
  result = args[0];
}

}  // namespace brisvane::gathering
