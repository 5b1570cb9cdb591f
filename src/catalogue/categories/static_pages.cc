#include "catalogue/categories/static_pages.h"

#include "catalogue/categories/category_records.h"
#include "catalogue/categories/category_text.h"
#include "platform/file_system.h"
#include "runtime/answers.h"
#include "runtime/global.h"
#include "runtime/object_factory.h"
#include "runtime/text.h"

namespace brisvane::categories {
namespace {

constexpr std::string_view kFileSystemProgId = "scripting.filesystemobject";

fso::FileSystemObject& FileSystem(Page& page) {
  return *ObjectAs<fso::FileSystemObject>(page.Prop("fso"));
}

std::string TextOf(const Variant& value) { return value.IsNull() ? std::string() : CStr(value); }

}  // namespace

void ReadTemplate(Page& page, std::string_view template_path) {
  // Made directly, not through the server object.
  page.Prop("fso") = Variant(CreateObjectByProgId(kFileSystemProgId));
  const std::string path = global::HostServer().MapPath(template_path);
  page.Prop("qtemplate") = Variant(FileSystem(page).OpenTextFile(path, fso::kForReading));
  auto stream = ObjectAs<fso::TextStream>(page.Prop("qtemplate"));
  page.Prop("quorvalen") = Variant(stream->ReadAll());
  stream->Close();
  page.Prop("qtemplate") = Variant::Nothing();
}

void FillTemplate(Page& page, std::string_view body_placeholder, std::string_view body) {
  std::string filled = CStr(page.Prop("quorvalen"));
  filled = text::Replace(filled, kTitlePlaceholder, TextOf(ValueOf(page.Prop("WebSite_Title"))));
  filled = text::Replace(filled, kSortPlaceholder, Html(TextOf(page.Prop("sort"))));
  filled = text::Replace(filled, body_placeholder, body);
  page.Prop("quorvalen") = Variant(std::move(filled));
}

void WriteGeneratedPage(Page& page, const std::string& output_path) {
  const std::string path = global::HostServer().MapPath(output_path);
  page.Prop("qhtml") = Variant(FileSystem(page).CreateTextFile(path, true));
  auto stream = ObjectAs<fso::TextStream>(page.Prop("qhtml"));
  stream->WriteLine(CStr(page.Prop("quorvalen")));
  stream->Close();
  page.Prop("qhtml") = Variant::Nothing();
  page.Prop("qtemplate") = Variant::Nothing();
  page.Prop("fso") = Variant::Nothing();
}

std::string ReadRequestedCategory(Page& page) {
  page.Prop("id") = Variant(global::HostRequest().QueryString().Item("id"));
  if (!PassesIdTest(page.Prop("id"))) {
    CloseAndDrop(page, "conn");
    RefuseIllegalId();
  }
  ado::Recordset& rs =
      ExecuteInto(page, "rs", "select id,sort from sort where id=" + CStr(page.Prop("id")));
  if (HasNoRows(rs)) {
    CloseAndDrop(page, "rs");
    CloseAndDrop(page, "conn");
    Write(kRecordMissingText);
    EndResponse();
  }
  const std::string id = FieldText(rs, "id");
  page.Prop("sort") = Variant(FieldText(rs, "sort"));
  CloseAndDrop(page, "rs");
  return id;
}

}  // namespace brisvane::categories
