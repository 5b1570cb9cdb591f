// Page objects: one class per administration page, described by data (a
// PageClass row) and served by one generic object type. Properties are
// Variants in declaration order, blocks are InitFunction1..N, named
// procedures are the page's own; every member is reachable by name without
// regard to letter case, with Variant arguments by reference.
#ifndef BRISVANE_RUNTIME_PAGE_H_
#define BRISVANE_RUNTIME_PAGE_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/object.h"
#include "runtime/variant.h"

namespace brisvane {

class Page;
struct BlockSlot;

// A block's body. `slot` carries the block's own parameter (the property or
// query parameter a frame block writes, the setting a connection opens).
using BlockBody = std::function<void(Page& page, const BlockSlot& slot, std::span<Variant> args)>;
using BlockFn = void (*)(Page& page, const BlockSlot& slot, std::span<Variant> args);
// A named procedure's body; it assigns its result (if any) into `result`,
// which the caller gets even when the body fails after assigning it.
using ProcBody = std::function<void(Page& page, std::span<Variant> args, Variant& result)>;
using ProcFn = void (*)(Page& page, std::span<Variant> args, Variant& result);

// InitFunctionN of a page class.
struct BlockSlot {
  BlockBody body;          // empty: the page has no such block
  std::string_view param;  // see BlockBody
  // The block copies its arguments itself before its trap is set (the
  // prologue and the first blocks with parameters).
  bool takes_arguments = false;
};

// A named procedure of a page class.
struct ProcEntry {
  std::string_view name;
  ProcBody body;            // empty: the page has no such procedure
  std::string_view label;   // the name in the error label, when it differs
  bool is_private = false;  // callable by the page's own code only
};

struct PageClass {
  int number = 0;
  std::string page;  // "\admin\sort_manage.asp"; empty for a class without page
  std::vector<std::string> properties;
  std::vector<BlockSlot> blocks;  // [0] is InitFunction1
  std::vector<ProcEntry> procedures;
  bool md5_tables = false;
  // The property names the page's own code reaches by name: the class
  // table refuses a row that lacks one of them when it is built.
  std::vector<std::string_view> used_properties;

  std::string ClassName() const;                   // "Class5"
  std::string ProgId() const;                      // "Brisvane.Class5"
  int PropertyIndex(std::string_view name) const;  // -1 when absent
  const ProcEntry* FindProcedure(std::string_view name) const;
};

class Page : public Object {
 public:
  // Creates a page object the way its class's creation orders: store it as
  // the thread's last page object (terminating the previous one), bind the
  // host objects, then create the digest tables where the class has them.
  static std::shared_ptr<Page> Create(const PageClass& cls);
  ~Page() override;  // unbinds the thread's host objects

  std::string_view TypeName() const override { return class_name_; }
  const PageClass& page_class() const { return *class_; }

  // Late binding: InitFunctionN, public procedures, properties.
  Variant Invoke(std::string_view name, std::span<Variant> args) override;
  Variant GetProperty(std::string_view name) override;
  void LetProperty(std::string_view name, const Variant& value) override;
  void SetProperty(std::string_view name, const ObjectRef& value) override;

  // Typed access for the component's own code.
  Variant& Prop(std::string_view name);  // raises for an unknown name
  Variant& Prop(size_t index);           // 0-based
  size_t PropertyCount() const { return props_.size(); }

  // Runs block n (1-based) under its trap. Raises "Object doesn't support
  // this property or method" for a block the page does not have.
  void RunBlock(int n, std::span<Variant> args);
  // Calls a procedure of the page (private ones too) under its trap.
  Variant Call(std::string_view name, std::span<Variant> args);
  Variant Call(std::string_view name, Variant& arg);
  Variant Call(std::string_view name);

  // "\admin\sort_manage.asp, InitFunction4: "
  std::string Label(std::string_view procedure) const;

 private:
  explicit Page(const PageClass& cls);

  const PageClass* class_;
  std::string class_name_;
  std::vector<Variant> props_;
};

// Runs `body` under the error trap of the procedure labelled `label`: an
// error is logged once as label + description and swallowed; the
// end-of-response signal passes through unlogged.
template <class F>
void RunTrapped(const std::string& label, F&& body);
// The same, with the label made only when something is logged: blocks and
// procedures run under the trap on every call, and nearly always succeed.
template <class MakeLabel, class F>
void RunTrappedLabelled(MakeLabel&& make_label, F&& body);
void LogTrapped(const std::string& label, const std::exception& e);
// How many failures the traps of this thread have logged so far: two
// readings around a trapped call tell whether it failed.
uint64_t TrappedCount();

// Ends the response early: Response.End, then the end-of-response signal.
[[noreturn]] void EndResponse();

}  // namespace brisvane

#include "runtime/script_error.h"

namespace brisvane {

template <class F>
void RunTrapped(const std::string& label, F&& body) {
  RunTrappedLabelled([&label] { return label; }, std::forward<F>(body));
}

template <class MakeLabel, class F>
void RunTrappedLabelled(MakeLabel&& make_label, F&& body) {
  try {
    body();
  } catch (const ScriptError& e) {
    if (e.IsEndResponse()) throw;
    LogTrapped(make_label(), e);
  } catch (const std::exception& e) {
    LogTrapped(make_label(), e);
  }
}

}  // namespace brisvane

#endif  // BRISVANE_RUNTIME_PAGE_H_
