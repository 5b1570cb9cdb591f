#include "host/host_page_runner.h"

#include <map>

#include "frame/global.h"
#include "platform/ado.h"
#include "values/object_factory.h"
#include "values/script_error.h"
#include "values/text.h"

namespace brisvane::host {
namespace {

// Thrown when a block ends the response: nothing more of the page runs.
struct PageEnded {};

// A failure of a host page statement, with where it happened.
struct StatementFailed {
  Where where;
  std::string description;
};

std::string Describe(const std::exception& e) {
  if (const auto* s = dynamic_cast<const ScriptError*>(&e)) return s->description();
  return e.what();
}

class Execution {
 public:
  Execution(Request* request, Response* response) : request_(request), response_(response) {}

  void CreatePage(const std::string& prog_id, const Where& where) {
    try {
      page_ = CreateObjectByProgId(prog_id);
    } catch (const std::exception& e) {
      throw StatementFailed{where, "Cannot create " + prog_id + ": " + Describe(e)};
    }
  }

  void Run(const Block& block) {
    for (const Statement& s : block) {
      if (response_ && response_->Ended()) throw PageEnded{};
      try {
        Execute(s);
      } catch (const ScriptError& e) {
        if (e.IsEndResponse()) throw PageEnded{};
        throw StatementFailed{s.where, e.description()};
      } catch (const std::exception& e) {
        throw StatementFailed{s.where, e.what()};
      }
    }
  }

  // Drops the runner's reference; the object lives on as the thread's last
  // page object until the next one is created.
  void ReleasePage() { page_.reset(); }

 private:
  void Execute(const Statement& s) {
    switch (s.kind) {
      case Statement::Kind::kText:
        if (!response_) RaiseRuntime(kErrObjectRequired);
        response_->Write(s.text);
        break;
      case Statement::Kind::kAssign:
        vars_[text::LCase(s.name)] = Eval(s.value);
        break;
      case Statement::Kind::kPut: {
        const Variant value = Eval(s.value);
        if (value.IsObject()) {
          Page().SetProperty(s.name, value.AsObject());
        } else {
          Page().LetProperty(s.name, value);
        }
        break;
      }
      case Statement::Kind::kCall:
        Call(s);
        break;
      case Statement::Kind::kSelect:
        Select(s);
        break;
    }
  }

  Object& Page() {
    if (!page_) RaiseRuntime(kErrObjectRequired);
    return *page_;
  }

  void Call(const Statement& s) {
    std::vector<Variant> args;
    args.reserve(s.args.size());
    for (const Expr& e : s.args) args.push_back(Eval(e));
    Page().Invoke(s.name, args);
    // Arguments are passed by reference: a plain variable takes back what
    // the callee left in it.
    for (size_t i = 0; i < s.args.size(); ++i) {
      const Expr& e = s.args[i];
      if (e.size() == 1 && e[0].kind == Term::Kind::kVariable) {
        vars_[text::LCase(e[0].name)] = args[i];
      }
    }
  }

  void Select(const Statement& s) {
    const std::string subject = CStr(Eval(s.value));
    for (const CaseClause& clause : s.cases) {
      bool match = clause.labels.empty();
      for (const Expr& label : clause.labels) {
        if (CStr(Eval(label)) == subject) {
          match = true;
          break;
        }
      }
      if (match) {
        Run(clause.body);
        return;
      }
    }
  }

  Variant Eval(const Expr& e) {
    if (e.size() == 1) return EvalTerm(e[0]);
    std::string out;
    for (const Term& t : e) {
      const Variant v = EvalTerm(t);
      if (!v.IsNull()) out += CStr(v);
    }
    return Variant(std::move(out));
  }

  Variant EvalTerm(const Term& t) {
    switch (t.kind) {
      case Term::Kind::kLiteral:
        return t.literal;
      case Term::Kind::kVariable: {
        auto it = vars_.find(text::LCase(t.name));
        return it == vars_.end() ? Variant() : it->second;
      }
      case Term::Kind::kRequest:
        break;
    }
    if (!request_) RaiseRuntime(kErrObjectRequired);
    const std::string key = CStr(Eval(t.key));
    if (t.name == "Form") return Variant(request_->Form().Item(key));
    if (t.name == "QueryString") return Variant(request_->QueryString().Item(key));
    return Variant(request_->Item(key));
  }

  Request* request_;
  Response* response_;
  ObjectRef page_;
  std::map<std::string, Variant> vars_;  // keys in lower case
};

}  // namespace

RunOutcome HostPageRunner::Run(const std::string& relative_path,
                               const std::shared_ptr<ObjectContext>& context) {
  const CompiledPage compiled = cache_.Get(relative_path);
  if (!compiled.page) {
    return {RunOutcome::Status::kSyntaxError, compiled.error->Describe()};
  }
  auto request = std::dynamic_pointer_cast<Request>(context->Item("Request"));
  auto response = std::dynamic_pointer_cast<Response>(context->Item("Response"));
  global::CallScope scope(context);
  Execution run(request.get(), response.get());
  RunOutcome outcome;
  try {
    const auto file = std::make_shared<const std::string>(relative_path);
    if (!compiled.page->prog_id.empty()) run.CreatePage(compiled.page->prog_id, Where{file, 1});
    run.Run(compiled.page->body);
  } catch (const PageEnded&) {
    outcome.status = RunOutcome::Status::kEnded;
  } catch (const StatementFailed& f) {
    outcome.status = RunOutcome::Status::kRuntimeError;
    outcome.message = (f.where.file ? *f.where.file : relative_path) + ", line " +
                      std::to_string(f.where.line) + ": " + f.description;
  }
  run.ReleasePage();
  // The page object may live on until this thread's next page; a write lock
  // one of its recordsets still holds must not.
  ado::EndWritesHeldByThisThread();
  return outcome;
}

}  // namespace brisvane::host
