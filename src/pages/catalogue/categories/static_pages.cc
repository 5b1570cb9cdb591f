#include "static_pages.h"

#include "catalogue/categories/category_text.h"
#include "category_properties.h"
#include "category_records.h"
#include "frame/answers.h"
#include "frame/global.h"
#include "frame/page_db.h"
#include "frame/site_settings.h"
#include "platform/file_system.h"
#include "values/object_factory.h"
#include "values/text.h"

namespace brisvane::catalogue::categories {
namespace {

constexpr std::string_view kFileSystemProgId = "scripting.filesystemobject";

fso::FileSystemObject& FileSystem(Page& page) {
  return *ObjectAs<fso::FileSystemObject>(page.Prop(kFso));
}

std::string TextOf(const Variant& value) { return value.IsNull() ? std::string() : CStr(value); }

}  // namespace

void ReadTemplate(Page& page, std::string_view template_path) {
  // Made directly, not through the server object.
  page.Prop(kFso) = Variant(CreateObjectByProgId(kFileSystemProgId));
  const std::string path = global::HostServer().MapPath(template_path);
  page.Prop(kQtemplate) = Variant(FileSystem(page).OpenTextFile(path, fso::kForReading));
  auto stream = ObjectAs<fso::TextStream>(page.Prop(kQtemplate));
  page.Prop(kQuorvalen) = Variant(stream->ReadAll());
  stream->Close();
  page.Prop(kQtemplate) = Variant::Nothing();
}

void FillTemplate(Page& page, std::string_view body_placeholder, std::string_view body) {
  std::string filled = CStr(page.Prop(kQuorvalen));
  filled = text::Replace(filled, kTitlePlaceholder, TextOf(ValueOf(page.Prop(kWebSiteTitle))));
  filled = text::Replace(filled, kSortPlaceholder, Html(TextOf(page.Prop(kSort))));
  filled = text::Replace(filled, body_placeholder, body);
  page.Prop(kQuorvalen) = Variant(std::move(filled));
}

void WriteGeneratedPage(Page& page, const std::string& output_path) {
  const std::string path = global::HostServer().MapPath(output_path);
  page.Prop(kQhtml) = Variant(FileSystem(page).CreateTextFile(path, true));
  auto stream = ObjectAs<fso::TextStream>(page.Prop(kQhtml));
  stream->WriteLine(CStr(page.Prop(kQuorvalen)));
  stream->Close();
  page.Prop(kQhtml) = Variant::Nothing();
  page.Prop(kQtemplate) = Variant::Nothing();
  page.Prop(kFso) = Variant::Nothing();
}

std::string ReadRequestedCategory(Page& page) {
  page.Prop(kId) = Variant(global::HostRequest().QueryString().Item("id"));
  if (!PassesIdTest(page.Prop(kId))) {
    CloseAndDrop(page, kConn);
    RefuseIllegalId();
  }
  ado::Recordset& rs =
      ExecuteInto(page, kRs, "select id,sort from sort where id=" + CStr(page.Prop(kId)));
  if (HasNoRows(rs)) {
    CloseAndDrop(page, kRs);
    CloseAndDrop(page, kConn);
    Write(kRecordMissingText);
    EndResponse();
  }
  const std::string id = FieldText(rs, "id");
  page.Prop(kSort) = Variant(FieldText(rs, "sort"));
  CloseAndDrop(page, kRs);
  return id;
}

}  // namespace brisvane::catalogue::categories
