#include "runtime/page.h"

#include <cstdlib>

#include "runtime/error_log.h"
#include "runtime/global.h"
#include "runtime/script_error.h"

namespace brisvane {

std::string PageClass::ClassName() const { return "Class" + std::to_string(number); }
std::string PageClass::ProgId() const { return "Brisvane." + ClassName(); }

int PageClass::PropertyIndex(std::string_view name) const {
  for (size_t i = 0; i < properties.size(); ++i) {
    if (NamesEqual(properties[i], name)) return static_cast<int>(i);
  }
  return -1;
}

const ProcEntry* PageClass::FindProcedure(std::string_view name) const {
  for (const ProcEntry& p : procedures) {
    if (p.body && NamesEqual(p.name, name)) return &p;
  }
  return nullptr;
}

Page::Page(const PageClass& cls)
    : class_(&cls), class_name_(cls.ClassName()), props_(cls.properties.size()) {}

std::shared_ptr<Page> Page::Create(const PageClass& cls) {
  std::shared_ptr<Page> page(new Page(cls));
  global::StoreLastPageObject(page);
  global::AcquireAspObjects();
  if (cls.md5_tables) {
    page->Prop("m_lOnBits") = Variant::Array(30);
    page->Prop("m_l2Power") = Variant::Array(30);
  }
  return page;
}

Page::~Page() { global::ReleaseAspObjects(); }

Variant& Page::Prop(std::string_view name) {
  const int index = class_->PropertyIndex(name);
  if (index < 0) RaiseRuntime(kErrNoMember);
  return props_[static_cast<size_t>(index)];
}

Variant& Page::Prop(size_t index) {
  if (index >= props_.size()) RaiseRuntime(kErrSubscript);
  return props_[index];
}

std::string Page::Label(std::string_view procedure) const {
  std::string label = class_->page;
  label += ", ";
  label.append(procedure);
  label += ": ";
  return label;
}

namespace {
// The block number of "InitFunctionN", 0 when the name is no block name.
int BlockNumber(std::string_view name) {
  constexpr std::string_view kPrefix = "initfunction";
  if (name.size() <= kPrefix.size() || !NamesEqual(name.substr(0, kPrefix.size()), kPrefix)) {
    return 0;
  }
  int n = 0;
  for (char c : name.substr(kPrefix.size())) {
    if (c < '0' || c > '9' || n > 1000) return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}
}  // namespace

void Page::RunBlock(int n, std::span<Variant> args) {
  if (n < 1 || static_cast<size_t>(n) > class_->blocks.size()) RaiseRuntime(kErrNoMember);
  const BlockSlot& slot = class_->blocks[static_cast<size_t>(n) - 1];
  if (!slot.body) RaiseRuntime(kErrNoMember);
  if (!slot.takes_arguments && !args.empty()) RaiseRuntime(kErrWrongArgCount);
  // Keep the object alive for the whole call, whatever the block releases.
  auto self = std::static_pointer_cast<Page>(shared_from_this());
  RunTrappedLabelled([&] { return Label("InitFunction" + std::to_string(n)); },
                     [&] { slot.body(*this, slot, args); });
}

Variant Page::Call(std::string_view name, std::span<Variant> args) {
  const ProcEntry* proc = class_->FindProcedure(name);
  if (!proc) RaiseRuntime(kErrNoMember);
  auto self = std::static_pointer_cast<Page>(shared_from_this());
  Variant result;
  RunTrappedLabelled([&] { return Label(proc->label.empty() ? proc->name : proc->label); },
                     [&] { proc->body(*this, args, result); });
  return result;
}

Variant Page::Call(std::string_view name, Variant& arg) { return Call(name, std::span(&arg, 1)); }

Variant Page::Call(std::string_view name) { return Call(name, std::span<Variant>()); }

Variant Page::Invoke(std::string_view name, std::span<Variant> args) {
  if (const int n = BlockNumber(name)) {
    RunBlock(n, args);
    return Variant();
  }
  if (const ProcEntry* proc = class_->FindProcedure(name); proc && !proc->is_private) {
    return Call(name, args);
  }
  if (args.empty()) return GetProperty(name);
  RaiseRuntime(kErrNoMember);
}

Variant Page::GetProperty(std::string_view name) { return Prop(name); }

void Page::LetProperty(std::string_view name, const Variant& value) {
  // Let stores a value: an object stands for its default value.
  Prop(name) = value.IsObject() ? ValueOf(value) : value;
}

void Page::SetProperty(std::string_view name, const ObjectRef& value) {
  Prop(name) = Variant(value);
}

namespace {
thread_local uint64_t trapped_count = 0;
}  // namespace

uint64_t TrappedCount() { return trapped_count; }

void LogTrapped(const std::string& label, const std::exception& e) {
  ++trapped_count;
  const auto* script = dynamic_cast<const ScriptError*>(&e);
  LogError(label + (script ? script->description() : std::string(e.what())));
}

void EndResponse() {
  global::HostResponse().End();
  RaiseEndResponse();
}

}  // namespace brisvane
