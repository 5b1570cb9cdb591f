#include "frame/global.h"

#include <dlfcn.h>

#include <filesystem>
#include <utility>

#include "values/script_error.h"
#include "values/text.h"

namespace brisvane::global {
namespace {

// The component services stand-in: what AcquireAspObjects asks for the
// object context of the current call. The host sets it per call.
struct ComponentServices {
  std::shared_ptr<ObjectContext> current_call;
};

struct ModuleState {
  std::unique_ptr<ComponentServices> services;
  std::shared_ptr<ObjectContext> object_context;
  std::shared_ptr<Application> application;
  std::shared_ptr<Server> server;
  std::shared_ptr<Session> session;
  std::shared_ptr<Request> request;
  std::shared_ptr<Response> response;
  std::shared_ptr<ObjectContext> call_context;  // set by CallScope
  std::string folder_override;
  ObjectRef last_page_object;

  ~ModuleState() {
    // The last page object terminates while the rest of the state is alive.
    ObjectRef last = std::move(last_page_object);
    last.reset();
  }
};

ModuleState& State() {
  thread_local ModuleState state;
  return state;
}

template <class T>
void BindItem(const ObjectContext& ctx, const char* name, std::shared_ptr<T>* field) {
  try {
    ObjectRef item = ctx.Item(name);
    if (auto typed = std::dynamic_pointer_cast<T>(item)) *field = std::move(typed);
  } catch (...) {
  }
}

template <class T>
T& Bound(const std::shared_ptr<T>& field) {
  if (!field) RaiseRuntime(kErrObjectRequired);
  return *field;
}

std::string DefaultFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&DefaultFolder), &info) != 0 && info.dli_fname) {
    std::error_code ec;
    auto path = std::filesystem::canonical(info.dli_fname, ec);
    if (!ec) return path.parent_path().string();
  }
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

}  // namespace

void AcquireAspObjects() {
  ModuleState& s = State();
  try {
    if (!s.services) s.services = std::make_unique<ComponentServices>();
  } catch (...) {
  }
  if (s.services) s.services->current_call = s.call_context;
  if (s.services && s.services->current_call) s.object_context = s.services->current_call;
  if (!s.object_context) return;
  BindItem(*s.object_context, "Application", &s.application);
  BindItem(*s.object_context, "Server", &s.server);
  BindItem(*s.object_context, "Session", &s.session);
  BindItem(*s.object_context, "Request", &s.request);
  BindItem(*s.object_context, "Response", &s.response);
}

void ReleaseAspObjects() {
  ModuleState& s = State();
  s.application.reset();
  s.server.reset();
  s.session.reset();
  s.request.reset();
  s.response.reset();
  s.object_context.reset();
}

void StoreLastPageObject(ObjectRef page) {
  ModuleState& s = State();
  // Swap first so that a termination running inside the release sees the
  // new object already stored.
  ObjectRef previous = std::exchange(s.last_page_object, std::move(page));
  previous.reset();
}

ObjectRef LastPageObject() { return State().last_page_object; }

void ClearLastPageObject() { StoreLastPageObject(nullptr); }

Request& HostRequest() { return Bound(State().request); }
Response& HostResponse() { return Bound(State().response); }
Session& HostSession() { return Bound(State().session); }
Server& HostServer() { return Bound(State().server); }
Application& HostApplication() { return Bound(State().application); }

bool HasHostObjects() {
  const ModuleState& s = State();
  return s.application && s.server && s.session && s.request && s.response;
}

CallScope::CallScope(std::shared_ptr<ObjectContext> context)
    : previous_(std::exchange(State().call_context, std::move(context))) {}

CallScope::~CallScope() { State().call_context = std::move(previous_); }

void AssignParameter(const Variant& source, Variant& destination) {
  try {
    destination = source;  // an object Variant copies the reference
  } catch (...) {
  }
}

Variant VarLen(const Variant& value) {
  if (value.IsNull()) return Variant::Null();
  if (value.IsEmpty()) return Variant(0);
  return Variant(static_cast<int32_t>(text::Len(CStr(value))));
}

std::string ComponentFolder() {
  const ModuleState& s = State();
  if (!s.folder_override.empty()) return s.folder_override;
  static const std::string folder = DefaultFolder();
  return folder;
}

void SetComponentFolder(std::string folder) { State().folder_override = std::move(folder); }

}  // namespace brisvane::global
