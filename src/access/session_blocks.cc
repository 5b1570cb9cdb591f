// The WriteSessionBlock family of desktop.asp and admin.asp: each block
// writes one session value, HTML-encoded, and nothing else.
#include "access/access_pages.h"
#include "runtime/encoding.h"
#include "runtime/global.h"

namespace brisvane::access {
namespace {

constexpr int kDesktopClass = 12;
constexpr int kAccountFormClass = 40;

// As the response object writes a value: Null writes nothing, a date its
// general text form.
void WriteSessionValue(const Variant& value) {
  const std::string text = value.IsNull() ? std::string() : CStr(ValueOf(value));
  global::HostResponse().Write(HtmlEncode(text));
}

// spec.param names the session value; none means the administrator value,
// whose name is the page's Admin_Session setting.
void WriteSessionBlock(Page& page, const BlockSpec& spec, std::span<Variant>) {
  const std::string key = spec.param.empty() ? AdministratorKey(page) : std::string(spec.param);
  WriteSessionValue(global::HostSession().Get(key));
}

}  // namespace

void AttachSessionBlocks(ClassTable& table) {
  for (int block : {3, 4, 5}) AttachBlock(table, kDesktopClass, block, WriteSessionBlock);
  AttachBlock(table, kAccountFormClass, 3, WriteSessionBlock);
}

}  // namespace brisvane::access
