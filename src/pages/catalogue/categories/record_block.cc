#include "record_block.h"

#include "catalogue/categories/category_text.h"
#include "category_records.h"

namespace brisvane::catalogue::categories {
namespace {

constexpr std::string_view kFallbackImage = "../image/image.gif";

std::string GotoLink(const std::string& id) {
  return "<a href='../goto.asp?id=" + id + "'  target='_blank'>";
}

std::string Thumbnail(const std::string& id, const std::string& image) {
  if (image.empty()) {
    return GotoLink(id) + "<img src='" + std::string(kFallbackImage) +
           "' width='120' height='90' border='0'></a>";
  }
  return GotoLink(id) + "<img src='http://" + Html(image) +
         "' width=\"120\" height=\"90\" border=\"0\" onerror=\"this.src='" +
         std::string(kFallbackImage) + "'\"></a>";
}

// The source's name and its site's address are the gathering rule's, typed
// by hand and not cleaned: both are encoded.
std::string SourceLine(const ado::Recordset& rs, bool show_source) {
  if (!show_source) return "</font>";
  return " 来源：</font><a href='http://" + Html(FieldText(rs, "source_url")) +
         "' target='_blank'><font color='#999999'>" + Html(FieldText(rs, "source")) + "</font></a>";
}

}  // namespace

std::string RecordBlock(const ado::Recordset& rs, bool show_source) {
  const std::string id = FieldText(rs, "id");
  std::string block = "<table  width='68%'><tr><td width='125'>";
  block += Thumbnail(id, FieldText(rs, "image"));
  block += "</td> <td valign='top'>";
  // Titles, descriptions and addresses were cleaned of markup when stored.
  block +=
      "<span style='font-size: 14px'>" + GotoLink(id) + FieldText(rs, "title") + "</a></span><br>";
  block += "<span style='line-height: 150%'>" + FieldText(rs, "content") + "</span><br>";
  block += "<span style='line-height: 150%'><font color='#009900'>" + FieldText(rs, "time");
  block += SourceLine(rs, show_source);
  block += "<br><font color='#009900'>" + FieldText(rs, "url") + "</font>";
  block += "</span><br><br>";
  block += "</td></tr></table>";
  return block;
}

}  // namespace brisvane::catalogue::categories
