#include "rule_include.h"

#include <mutex>
#include <string>
#include <vector>

#include "frame/class_rows.h"
#include "frame/error_log.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "gathering/rule_include_text.h"
#include "gathering_properties.h"
#include "platform/file_system.h"
#include "rule_records.h"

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
  return *ObjectAs<fso::FileSystemObject>(page.Prop(kFso));
}

void ReadTemplate(Page& page, const RuleKind& kind) {
  const std::string path = global::HostServer().MapPath(kind.template_path);
  page.Prop(kQtemplate) = Variant(FileSystem(page).OpenTextFile(path, fso::kForReading));
  auto stream = ObjectAs<fso::TextStream>(page.Prop(kQtemplate));
  page.Prop(kQsearch) = Variant(stream->ReadAll());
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
  page.Prop(kQhtml) = Variant(FileSystem(page).CreateTextFile(path, true));
  auto stream = ObjectAs<fso::TextStream>(page.Prop(kQhtml));
  stream->Write(CStr(page.Prop(kQsearch)));
  stream->Close();
}

}  // namespace

void WriteRuleInclude(Page& page, const RuleKind& kind) {
  global::HostServer().SetScriptTimeout(kGeneratorScriptTimeout);
  page.Prop(kFso) = Variant(global::HostServer().CreateObject("scripting.filesystemobject"));
  page.Prop(kGatherWebList) = Variant("");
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
  page.Prop(kGatherWebList) = Variant(std::move(blocks));
  CloseRecordsAndConnection(page);
  if (any_rule) {
    page.Prop(kQsearch) =
        Variant(FillTemplate(CStr(page.Prop(kQsearch)), CStr(page.Prop(kGatherWebList))));
    WriteInclude(page, kind);
  }
  page.Prop(kQtemplate) = Variant::Nothing();
  page.Prop(kQhtml) = Variant::Nothing();
  page.Prop(kFso) = Variant::Nothing();
}

void AddRuleIncludePages(ClassTable& table) {
  constexpr std::string_view kProperties =
      "conn connstr rs fso qtemplate qsearch gather_web_list qhtml";
  table.push_back(
      rows::Using({kConn, kRs, kFso, kQtemplate, kQsearch, kGatherWebList, kQhtml},
                  rows::Row(36, "gather_list_web_update.asp", rows::Args::kSettings, kProperties,
                            {rows::Prologue(), rows::Connect(),
                             rows::Own(WriteRuleInclude, std::cref(ListRules()))})));
  table.push_back(rows::Using(
      {kConn, kRs, kFso, kQtemplate, kQsearch, kGatherWebList, kQhtml},
      rows::Row(
          41, "gather_id_web_update.asp", rows::Args::kSettings, kProperties,
          {rows::Prologue(), rows::Connect(), rows::Own(WriteRuleInclude, std::cref(IdRules()))})));
}

}  // namespace brisvane::gathering::rules
