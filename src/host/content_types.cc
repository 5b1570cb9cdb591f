#include "content_types.h"

#include "platform/code_page.h"
#include "values/text.h"

namespace brisvane::host {
namespace {

struct TypeRow {
  std::string_view extension;
  std::string_view type;
  bool text;
};

constexpr TypeRow kTypes[] = {
    {"html", "text/html", true},
    {"htm", "text/html", true},
    {"css", "text/css", true},
    {"js", "text/javascript", true},
    {"txt", "text/plain", true},
    {"xml", "text/xml", true},
    {"gif", "image/gif", false},
    {"jpg", "image/jpeg", false},
    {"jpeg", "image/jpeg", false},
    {"png", "image/png", false},
    {"bmp", "image/bmp", false},
    {"ico", "image/x-icon", false},
    {"svg", "image/svg+xml", false},
    {"webp", "image/webp", false},
    {"swf", "application/x-shockwave-flash", false},
    {"woff", "font/woff", false},
    {"woff2", "font/woff2", false},
};

std::string Extension(std::string_view path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return text::LCase(path.substr(dot + 1));
}

const TypeRow* RowOf(std::string_view path) {
  const std::string ext = Extension(path);
  for (const TypeRow& row : kTypes) {
    if (row.extension == ext) return &row;
  }
  return nullptr;
}

}  // namespace

std::string StaticContentType(std::string_view path, int ansi_code_page) {
  const TypeRow* row = RowOf(path);
  if (!row) return {};
  std::string type(row->type);
  if (row->text) type += "; charset=" + codepage::CharsetOfCodePage(ansi_code_page);
  return type;
}

bool IsServedName(std::string_view path) { return RowOf(path) != nullptr; }

bool IsHostPage(std::string_view path) { return Extension(path) == "asp"; }

}  // namespace brisvane::host
