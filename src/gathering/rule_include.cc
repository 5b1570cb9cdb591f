#include "gathering/rule_include.h"

#include <mutex>
#include <string>
#include <vector>

#include "gathering/rule_include_text.h"
#include "gathering/rule_records.h"
#include "platform/file_system.h"
#include "runtime/class_rows.h"
#include "runtime/error_log.h"
#include "runtime/global.h"

namespace brisvane::gathering::rules {
namespace {

// Two saves of one kind at the same moment each run the generator; one
// lock per kind keeps a run that read the table earlier from renaming its
// older include over a newer one.
std::mutex& IncludeLock(const RuleKind& kind) {
  static std::mutex list_lock;
  static std::mutex id_lock;
  return kind.has_range ? id_lock : list_lock;
}

fso::FileSystemObject& FileSystem(Page& page) {
  return *ObjectAs<fso::FileSystemObject>(page.Prop("fso"));
}

void ReadTemplate(Page& page, const RuleKind& kind) {
  const std::string path = global::HostServer().MapPath(kind.template_path);
  page.Prop("qtemplate") = Variant(FileSystem(page).OpenTextFile(path, fso::kForReading));
  auto stream = ObjectAs<fso::TextStream>(page.Prop("qtemplate"));
  page.Prop("qsearch") = Variant(stream->ReadAll());
  stream->Close();
}

// The current row's block; "" for a rule the code page cannot carry, which
// is left out (and logged) rather than written with its text changed.
std::string CurrentBlock(Page& page, const RuleKind& kind, ado::Recordset& rs) {
  const std::string id = CStr(ValueOf(rs.Value("id")));
  std::vector<Variant> values;
  for (const RuleField& field : kind.fields) {
    values.push_back(rs.Value(field.column));
    if (!FitsAnsiCodePage(FieldText(values.back()))) {
      LogError(page.Label("InitFunction3") + "rule " + id + " left out of " +
               std::string(kind.include_file) + ": its " + std::string(field.column) +
               " holds characters the code page cannot hold");
      return std::string();
    }
  }
  return RuleBlock(kind, id, values);
}

void WriteInclude(Page& page, const RuleKind& kind) {
  const std::string path = global::HostServer().MapPath(kind.include_file);
  page.Prop("qhtml") = Variant(FileSystem(page).CreateTextFile(path, true));
  auto stream = ObjectAs<fso::TextStream>(page.Prop("qhtml"));
  stream->Write(CStr(page.Prop("qsearch")));
  stream->Close();
}

}  // namespace

void WriteRuleInclude(Page& page, const RuleKind& kind) {
  global::HostServer().SetScriptTimeout(kGeneratorScriptTimeout);
  page.Prop("fso") = Variant(global::HostServer().CreateObject("scripting.filesystemobject"));
  page.Prop("gather_web_list") = Variant("");
  ReadTemplate(page, kind);
  std::lock_guard<std::mutex> lock(IncludeLock(kind));
  ado::Recordset& rs =
      OpenRules(page, "select * from " + std::string(kind.table), ado::kLockReadOnly);
  // An empty table leaves the include as it is.
  const bool any_rule = !NoRecord(page);
  std::string blocks;
  while (!rs.Eof()) {
    blocks += CurrentBlock(page, kind, rs);
    rs.MoveNext();
  }
  page.Prop("gather_web_list") = Variant(std::move(blocks));
  CloseRecordsAndConnection(page);
  if (any_rule) {
    page.Prop("qsearch") =
        Variant(FillTemplate(CStr(page.Prop("qsearch")), CStr(page.Prop("gather_web_list"))));
    WriteInclude(page, kind);
  }
  page.Prop("qtemplate") = Variant::Nothing();
  page.Prop("qhtml") = Variant::Nothing();
  page.Prop("fso") = Variant::Nothing();
}

void AddRuleIncludePages(ClassTable& table) {
  constexpr std::string_view kProperties =
      "conn connstr rs fso qtemplate qsearch gather_web_list qhtml";
  table.push_back(rows::Row(
      36, "gather_list_web_update.asp", rows::Args::kSettings, kProperties,
      {rows::Prologue(), rows::Connect(), rows::Own(WriteRuleInclude, std::cref(ListRules()))}));
  table.push_back(rows::Row(
      41, "gather_id_web_update.asp", rows::Args::kSettings, kProperties,
      {rows::Prologue(), rows::Connect(), rows::Own(WriteRuleInclude, std::cref(IdRules()))}));
}

}  // namespace brisvane::gathering::rules
