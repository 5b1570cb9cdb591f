#include "gathering/run_store.h"

#include <cmath>
#include <vector>

#include "platform/ado.h"
#include "runtime/date_time.h"
#include "runtime/global.h"
#include "runtime/text.h"

namespace brisvane::gathering {
namespace {

constexpr int kKeyset = 1;
constexpr int kOptimistic = 3;

Variant Today() { return Variant(DateValue{std::floor(Now().serial)}); }

std::string ArgText(std::span<Variant> args, size_t i) { return CStr(ValueOf(args[i])); }

// An updatable recordset on `sql` over the page's connection.
ObjectRef OpenForWriting(Page& page, const std::string& sql) {
  ObjectRef rs = global::HostServer().CreateObject("adodb.recordset");
  std::vector<Variant> open = {Variant(sql), page.Prop("conn"), Variant(int32_t{kKeyset}),
                               Variant(int32_t{kOptimistic})};
  rs->Invoke("Open", open);
  return rs;
}

bool IsEmptySet(const ObjectRef& rs) {
  return CBool(rs->GetProperty("EOF")) && CBool(rs->GetProperty("BOF"));
}

// The source address as stored: without "http://", then cleaned of markup.
std::string StoredSourceUrl(Page& page, std::string_view source_url) {
  Variant cleaned(WithoutHttp(source_url));
  return CStr(page.Call("filtration", cleaned));
}

}  // namespace

std::string WithoutHttp(std::string_view address) { return text::Replace(address, "http://", ""); }

void Add(Page& page, std::span<Variant> args, Variant&) {
  if (args.size() != 4 && args.size() != 5) RaiseRuntime(kErrWrongArgCount);
  ObjectRef rs = OpenForWriting(page, "select * from db where id is null");
  rs->Invoke("addnew", {});
  rs->LetProperty("title", Variant(text::Left(ArgText(args, 0), kStoredTitleLength)));
  rs->LetProperty("content", Variant(text::Left(ArgText(args, 1), kStoredContentLength)));
  rs->LetProperty("url", Variant(text::Left(ArgText(args, 2), kStoredUrlLength)));
  if (args.size() == 5) {
    const std::string image = ArgText(args, 4);
    rs->LetProperty("image", image.empty() ? Variant::Null() : Variant(image));
  }
  rs->LetProperty("source", page.Prop("web"));
  rs->LetProperty("source_url", Variant(StoredSourceUrl(page, ArgText(args, 3))));
  rs->LetProperty("click", Variant("0"));
  rs->LetProperty("time", Today());
  rs->Invoke("Update", {});
  rs->Invoke("Close", {});
}

void Edit(Page& page, std::span<Variant> args, Variant&) {
  if (args.size() != 3) RaiseRuntime(kErrWrongArgCount);
  // The id comes from the database's own duplicate test, never from outside.
  ObjectRef rs =
      OpenForWriting(page, "select * from db where id=" + NumberText(CDbl(ValueOf(args[0]))));
  if (!IsEmptySet(rs)) {
    rs->LetProperty("title", Variant(text::Left(ArgText(args, 1), kStoredTitleLength)));
    rs->LetProperty("content", Variant(text::Left(ArgText(args, 2), kStoredContentLength)));
    rs->LetProperty("time", Today());
    rs->Invoke("Update", {});
  }
  rs->Invoke("Close", {});
}

bool StoreGatheredItem(Page& page, const GatheredItem& item) {
  if (item.title.empty()) return false;
  auto conn = ObjectAs<ado::Connection>(page.Prop("conn"));
  ado::WriteTransaction transaction(*conn);
  const Variant address(text::Left(item.url, kStoredUrlLength));
  auto found = conn->Execute("select id,url from db where url=?", std::span(&address, 1));
  page.Prop("rs") = Variant(found);
  if (found->Eof() && found->Bof()) {
    std::vector<Variant> args = {Variant(item.title), Variant(item.content), Variant(item.url),
                                 page.Prop("Url")};
    if (item.has_image) args.emplace_back(item.image);
    page.Call("Add", args);
  } else {
    std::vector<Variant> args = {found->Value("id"), Variant(item.title), Variant(item.content)};
    page.Call("Edit", args);
  }
  found->Close();
  page.Prop("rs") = Variant::Nothing();
  transaction.Commit();
  return true;
}

}  // namespace brisvane::gathering
