// The short answers that several pages write: alert scripts that move the
// browser on, the plain refusal of a bad id, and the return address through
// which an action page goes back to the list the administrator came from.
// Every text from outside that goes into an answer is escaped here, so the
// pages cannot forget it.
#ifndef BRISVANE_FRAME_ANSWERS_H_
#define BRISVANE_FRAME_ANSWERS_H_

#include <string>
#include <string_view>

#include "values/variant.h"

namespace brisvane {

// The prologue's only answer.
inline constexpr std::string_view kNotLoggedInAlert =
    "<Script>window.alert('您目前还没有登录或登录超时！');"
    "window.parent.location.replace('index.asp');</Script>";

// Written, without markup, by a page whose database cannot be opened.
inline constexpr std::string_view kConnectErrorText =
    "数据库连接出错，请检查Setup.asp文件中的数据库参数设置。";

inline constexpr std::string_view kIllegalIdText = "非法ID参数";
inline constexpr std::string_view kRecordMissingText = "该记录不存在或错误！";
inline constexpr std::string_view kRecordMissingAlert =
    "<Script>window.alert('该记录不存在或错误！');history.go(-1);</Script>";
inline constexpr std::string_view kNothingSelectedAlert =
    "<script>window.alert('没有选择删除的纪录！');history.go(-1);</script>";

// Messages of the alert answers.
inline constexpr std::string_view kAddedMessage = "添加成功！";
inline constexpr std::string_view kChangedMessage = "修改成功！";
inline constexpr std::string_view kDeletedMessage = "删除成功！";
inline constexpr std::string_view kBulkDeletedMessage = "批量删除成功！";
inline constexpr std::string_view kBulkAddedMessage = "批量添加成功！";

// Some answers write their script tags in lower case.
enum class ScriptTags { kCapitalised, kLowerCase };

// "<Script>window.alert('" + message + "');" + move + "</Script>". The
// message is the program's own text and is written as it is.
std::string AlertScript(std::string_view message, std::string_view move,
                        ScriptTags tags = ScriptTags::kCapitalised);

// The moves: "location.replace('target');" with the target escaped for the
// script string, and "history.go(-1);".
std::string ReplaceMove(std::string_view target);
inline constexpr std::string_view kHistoryBackMove = "history.go(-1);";

// An alert that goes to a page of the program's own ("db_add.asp").
std::string AlertAndGo(std::string_view message, std::string_view target,
                       ScriptTags tags = ScriptTags::kCapitalised);
// An alert that goes one step back in the history.
std::string AlertAndBack(std::string_view message, ScriptTags tags = ScriptTags::kCapitalised);

// An alert that returns to the list page stored in the return address.
// With no return address (no list shown in this session) it goes one step
// back instead: an empty target would load the action page again and run
// the action a second time.
std::string AlertAndReturn(std::string_view message, std::string_view return_address,
                           ScriptTags tags = ScriptTags::kCapitalised);

// The return address convention. A list page stores its own address (its
// query values already URL-encoded); an action page reads it back. Both
// use the bound Session.
void StoreReturnAddress(std::string_view address);
std::string ReturnAddress();  // "" when none was stored

// The id test: refuses the zero-length text (an absent parameter) and any
// text that is not numeric. A value that passes can make SQL fail but not
// change it: it holds only blanks, a sign, digits, a point and an exponent.
bool PassesIdTest(const Variant& value);
// Writes kIllegalIdText and ends the response (raises the end signal).
[[noreturn]] void RefuseIllegalId();

}  // namespace brisvane

#endif  // BRISVANE_FRAME_ANSWERS_H_
