#include "catalogue/categories/category_text.h"

#include "frame/encoding.h"
#include "frame/global.h"

namespace brisvane::catalogue::categories {

std::string Html(std::string_view text) { return HtmlEncode(text); }

std::string Url(std::string_view text) { return global::HostServer().URLEncode(text); }

std::string ScriptArgument(std::string_view text) { return HtmlEncode(ScriptStringEscape(text)); }

void Write(std::string_view text) { global::HostResponse().Write(text); }

std::string PageGeneratedText(std::string_view category_name) {
  return HtmlEncode(category_name) + " >> 生成HTML成功！";
}

}  // namespace brisvane::catalogue::categories
