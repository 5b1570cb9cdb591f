#include "gathering/run_store.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "gathering/gathering_properties.h"
#include "platform/ado.h"
#include "runtime/date_time.h"
#include "runtime/global.h"
#include "runtime/page_db.h"
#include "runtime/text.h"

namespace brisvane::gathering {
namespace {

Variant Today() { return Variant(DateValue{std::floor(Now().serial)}); }

std::string ArgText(std::span<Variant> args, size_t i) { return CStr(ValueOf(args[i])); }

// An updatable recordset on `sql` over the page's connection.
std::shared_ptr<ado::Recordset> OpenForWriting(Page& page, const std::string& sql) {
  return NewRecordset(page, sql, kKeysetCursor, kOptimisticLock);
}

// The source address as stored: without "http://", then cleaned of markup.
std::string StoredSourceUrl(Page& page, std::string_view source_url) {
  Variant cleaned(WithoutHttp(source_url));
  return CStr(page.Call("filtration", cleaned));
}

}  // namespace

void Add(Page& page, std::span<Variant> args, Variant&) {
  if (args.size() != 4 && args.size() != 5) RaiseRuntime(kErrWrongArgCount);
  auto rs = OpenForWriting(page, "select * from db where id is null");
  rs->AddNew();
  rs->SetValue("title", Variant(text::Left(ArgText(args, 0), kStoredTitleLength)));
  rs->SetValue("content", Variant(text::Left(ArgText(args, 1), kStoredContentLength)));
  rs->SetValue("url", Variant(text::Left(ArgText(args, 2), kStoredUrlLength)));
  if (args.size() == 5) {
    const std::string image = ArgText(args, 4);
    rs->SetValue("image", image.empty() ? Variant::Null() : Variant(image));
  }
  rs->SetValue("source", page.Prop(kWeb));
  rs->SetValue("source_url", Variant(StoredSourceUrl(page, ArgText(args, 3))));
  rs->SetValue("click", Variant("0"));
  rs->SetValue("time", Today());
  rs->Update();
  rs->Close();
}

void Edit(Page& page, std::span<Variant> args, Variant&) {
  if (args.size() != 3) RaiseRuntime(kErrWrongArgCount);
  // The id comes from the database's own duplicate test, never from outside.
  auto rs = OpenForWriting(page, "select * from db where id=" + NumberText(CDbl(ValueOf(args[0]))));
  if (!HasNoRows(*rs)) {
    rs->SetValue("title", Variant(text::Left(ArgText(args, 1), kStoredTitleLength)));
    rs->SetValue("content", Variant(text::Left(ArgText(args, 2), kStoredContentLength)));
    rs->SetValue("time", Today());
    rs->Update();
  }
  rs->Close();
}

namespace {

// The duplicate test and the one write it chooses. False when the write
// failed (its own trap has logged it).
bool TestAndWrite(Page& page, ado::Connection& conn, const GatheredItem& item) {
  const Variant address(text::Left(item.url, kStoredUrlLength));
  auto found = conn.Execute("select id,url from db where url=?", std::span(&address, 1));
  page.Prop(kRs) = Variant(found);
  const uint64_t failures = TrappedCount();
  if (HasNoRows(*found)) {
    std::vector<Variant> args = {Variant(item.title), Variant(item.content), Variant(item.url),
                                 page.Prop(kUrl)};
    if (item.has_image) args.emplace_back(item.image);
    page.Call("Add", args);
  } else {
    std::vector<Variant> args = {found->Value("id"), Variant(item.title), Variant(item.content)};
    page.Call("Edit", args);
  }
  found->Close();
  page.Prop(kRs) = Variant::Nothing();
  return TrappedCount() == failures;
}

}  // namespace

bool StoreGatheredItem(Page& page, const GatheredItem& item) {
  if (item.title.empty()) return false;
  auto conn = PageConnection(page);
  if (conn->InTransaction()) {
    // One item of a result page: undone alone when its write fails.
    ado::Savepoint savepoint(*conn);
    if (!TestAndWrite(page, *conn, item)) savepoint.Rollback();
    return true;
  }
  ado::WriteTransaction transaction(*conn);
  TestAndWrite(page, *conn, item);
  transaction.Commit();
  return true;
}

void StoreGatheredPage(Page& page, const std::function<void()>& gather) {
  auto conn = PageConnection(page);
  ado::WriteTransaction transaction(*conn);
  try {
    gather();
  } catch (...) {
    // The items stored before the failure stay stored, as they would
    // have one by one.
    if (conn->InTransaction()) transaction.Commit();
    throw;
  }
  // The items of a failure that ended the transaction are lost with it;
  // those after it were stored one by one.
  if (conn->InTransaction()) transaction.Commit();
}

}  // namespace brisvane::gathering
