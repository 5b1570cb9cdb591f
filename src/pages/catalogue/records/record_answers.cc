#include "catalogue/records/record_answers.h"

#include "frame/answers.h"
#include "frame/encoding.h"

namespace brisvane::catalogue::records {

std::string DuplicateUrlAlert(std::string_view address) {
  // The curly marks are A1B0 and A1B1 of GB2312.
  return AlertAndBack("已经存在\u201C" + ScriptStringEscape(address) + "\u201D这条记录！");
}

std::string PurgedFromSiteAlert(std::string_view site) {
  return AlertAndBack("来自" + ScriptStringEscape(site) + "的数据删除成功！");
}

}  // namespace brisvane::catalogue::records
