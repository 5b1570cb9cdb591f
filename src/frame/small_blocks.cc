// The three small frame blocks many pages share.
#include "frame/encoding.h"
#include "frame/frame_blocks.h"
#include "frame/global.h"

namespace brisvane {

void EmptyBlock(Page&, const BlockSlot&, std::span<Variant>) {}

void WriteVariableBlock(Page& page, const BlockSlot& slot, std::span<Variant>) {
  Response& response = global::HostResponse();
  const Variant value = ValueOf(page.Prop(slot.param));
  // A property that holds no value (Null, as a database field without one
  // gives it) shows as nothing, like Empty.
  if (value.IsNull()) return;
  response.Write(HtmlEncode(CStr(value)));
}

void WriteQueryStringBlock(Page&, const BlockSlot& slot, std::span<Variant>) {
  const std::string value = global::HostRequest().QueryString().Item(slot.param);
  global::HostResponse().Write(HtmlEncode(value));
}

}  // namespace brisvane
