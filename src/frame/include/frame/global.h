// The per-thread module state: the host objects bound for the page objects
// of this thread, the last page object created on it, and the object
// context of the call the host is serving on it.
#ifndef BRISVANE_FRAME_GLOBAL_H_
#define BRISVANE_FRAME_GLOBAL_H_

#include <memory>
#include <string>

#include "frame/host_objects.h"
#include "values/object.h"

namespace brisvane::global {

// Binds the host objects of the current call for this thread. Each step's
// failure is ignored and leaves its field as it was.
void AcquireAspObjects();
// Unbinds them (Application, Server, Session, Request, Response, then the
// object context). Never fails.
void ReleaseAspObjects();

// Stores the page object created last on this thread; releasing the one
// stored before may terminate it right here.
void StoreLastPageObject(ObjectRef page);
// For tests: the object held, and dropping it.
ObjectRef LastPageObject();
void ClearLastPageObject();

// The bound host objects; each raises Object required when unset.
Request& HostRequest();
Response& HostResponse();
Session& HostSession();
Server& HostServer();
Application& HostApplication();
bool HasHostObjects();  // all five bound

// What the host does around each call it serves on a thread: makes the
// call's object context the one AcquireAspObjects finds. Scopes nest; the
// previous context returns when a scope ends.
class CallScope {
 public:
  explicit CallScope(std::shared_ptr<ObjectContext> context);
  ~CallScope();
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  std::shared_ptr<ObjectContext> previous_;
};

// Copies one argument into a page property: an object by reference, any
// other value as a copy, so a later change of the caller's variable does not
// reach the property. Failures are ignored (the destination keeps its value).
void AssignParameter(const Variant& source, Variant& destination);

// The length in characters of the value's text form: Empty gives 0, Null
// gives Null. Failures reach the caller.
Variant VarLen(const Variant& value);

// The folder that holds the error log for this thread's page objects: the
// folder of the running program unless a test or the host chose another.
std::string ComponentFolder();
void SetComponentFolder(std::string folder);  // "" returns to the default

}  // namespace brisvane::global

#endif  // BRISVANE_FRAME_GLOBAL_H_
