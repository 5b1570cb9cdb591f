#include "gathering/rule_kinds.h"

#include <string>

namespace brisvane::gathering::rules {
namespace {

using S = Stored;

constexpr RuleField kListFields[] = {
    {"web", "Web", S::kAsTyped},
    {"url", "Url", S::kAsTyped},
    {"gather_url", "Gather_Url", S::kAsTyped},
    {"next_page", "Next_Page", S::kAsTyped},
    {"charset", "Charset", S::kAsTyped},
    {"error_html", "Error_Html", S::kDoubled},
    {"cyc_border", "Cyc_Border", S::kDoubled},
    {"cyc_border_sn", "Cyc_Border_SN", S::kDoubled},
    {"image_start", "Image_Start", S::kDoubledOrNull},
    {"image_end", "Image_End", S::kDoubledOrNull},
    {"url_start", "Url_Start", S::kDoubled},
    {"url_end", "Url_End", S::kDoubled},
    {"url_filtration", "Url_Filtration", S::kDoubledOrNull},
    {"v_url", "V_Url", S::kDoubledOrNull},
    {"title_start", "Title_Start", S::kDoubled},
    {"title_end", "Title_End", S::kDoubled},
    {"title_filtration", "Title_Filtration", S::kDoubledOrNull},
    {"content_start", "Content_Start", S::kDoubledOrNull},
    {"content_end", "Content_End", S::kDoubledOrNull},
    {"content_filtration", "Content_Filtration", S::kDoubledOrNull},
};

constexpr RuleField kIdFields[] = {
    {"web", "Web", S::kAsTyped},
    {"url", "Url", S::kAsTyped},
    {"gather_url", "Gather_Url", S::kAsTyped},
    {"charset", "Charset", S::kAsTyped},
    {"error_html", "Error_Html", S::kDoubled},
    {"title_start", "Title_Start", S::kDoubled},
    {"title_end", "Title_End", S::kDoubled},
    {"content_start", "Content_Start", S::kDoubledOrNull},
    {"content_end", "Content_End", S::kDoubledOrNull},
};

constexpr RuleKind kListRules = {
    "gather_list_web",
    kListFields,
    false,
    "gather_list_web_manage.asp",
    "gather_list_web_edit.asp",
    "gather_list_web_edit_ok.asp",
    "gather_list_web_ok.asp",
    "gather_list_web_verify",
    "gather_list_db.asp",
    "gather_list_web_update",
    "template\\gather_list_web_template.asp",
    "gather_list_web_list.asp",
};

constexpr RuleKind kIdRules = {
    "gather_id_web",
    kIdFields,
    true,
    "gather_id_web_manage.asp",
    "gather_id_web_edit.asp",
    "gather_id_web_edit_ok.asp",
    "gather_id_web_ok.asp",
    "gather_id_web_verify",
    "gather_id_db.asp",
    "gather_id_web_update",
    "template\\gather_id_web_template.asp",
    "gather_id_web_list.asp",
};

}  // namespace

const RuleKind& ListRules() { return kListRules; }
const RuleKind& IdRules() { return kIdRules; }

std::string FrameLine(const RuleKind& kind) {
  std::string line = "<iframe name=\"";
  line.append(kind.update_page);
  line += "\" frameborder=\"0\" width=\"100%\" height=\"25\" scrolling=\"no\" src=\"";
  line.append(kind.update_page);
  line += ".asp\"></iframe>";
  return line;
}

}  // namespace brisvane::gathering::rules
