// The pager family: the same steps on all three list pages, with their own
// links and summary word.
#include <cstdint>
#include <string>

#include "catalogue/records/paged_listing.h"
#include "catalogue/records/record_properties.h"
#include "runtime/global.h"

namespace brisvane::catalogue::records {
namespace {

std::string Link(Page& page, const PagerKind& kind, int64_t p, std::string_view label,
                 bool first_link = false) {
  std::string out = "<a href='" + kind.link(page, p, first_link) + "'>";
  out.append(label);
  out += "</a> ";
  return out;
}

// The number of pages for the total.
int64_t PageCount(const Variant& total, const Variant& per_page) {
  const int64_t t = CLng(total);
  const int64_t n = CLng(per_page);
  if (n == 0) RaiseRuntime(kErrDivisionByZero);
  return t / n + (t % n != 0 ? 1 : 0);
}

}  // namespace

void Pager(Page& page, std::span<Variant> args, const PagerKind& kind) {
  if (args.size() != 2) RaiseRuntime(kErrWrongArgCount);
  Response& response = global::HostResponse();
  const int64_t pages = PageCount(args[0], args[1]);
  const int64_t current = CLng(page.Prop(kCurrentPage));
  if (current < 2) {
    response.Write("第一页 上一页 ");
  } else {
    response.Write(Link(page, kind, 1, "第一页", true) + Link(page, kind, current - 1, "上一页"));
  }
  if (pages - current < 1) {
    response.Write("下一页 最后一页 ");
  } else {
    response.Write(Link(page, kind, current + 1, "下一页"));
    response.Write(Link(page, kind, pages, "最后一页"));
  }
  std::string summary = "共" + CStr(args[0]);
  summary.append(kind.summary_word);
  summary += std::to_string(current) + "/" + std::to_string(pages) + "页";
  response.Write(summary);
}

}  // namespace brisvane::catalogue::records
