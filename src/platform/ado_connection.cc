#include <sqlite3.h>

#include "platform/ado.h"
#include "platform/ado_internal.h"
#include "runtime/object_factory.h"

namespace brisvane::ado {
namespace {

using internal::kErrAlreadyOpen;
using internal::kErrClosed;
using internal::Raise;

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The argument `i` as text; it must be there.
std::string TextArg(std::span<Variant> args, size_t i) {
  if (i >= args.size()) RaiseRuntime(kErrWrongArgCount);
  return CStr(args[i]);
}

}  // namespace

std::string DatabasePathOf(std::string_view s) {
  size_t pos = 0;
  while (pos < s.size()) {
    // One entry runs to the next ";" outside braces.
    size_t end = pos;
    bool braced = false;
    for (; end < s.size() && (braced || s[end] != ';'); ++end) {
      if (s[end] == '{') braced = true;
      if (s[end] == '}') braced = false;
    }
    const std::string_view entry = s.substr(pos, end - pos);
    pos = end + 1;
    const size_t eq = entry.find('=');
    if (eq == std::string_view::npos || !NamesEqual(TrimBlanks(entry.substr(0, eq)), "DBQ")) {
      continue;
    }
    std::string_view value = TrimBlanks(entry.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '{' && value.back() == '}') {
      value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
  }
  return std::string();
}

Connection::Connection() = default;

Connection::~Connection() = default;

void Connection::Open(std::string_view connection_string) {
  if (db_) Raise(kErrAlreadyOpen);
  connection_string_ = std::string(connection_string);
  db_ = internal::OpenPooled(DatabasePathOf(connection_string));
}

bool Connection::IsOpen() const { return db_ != nullptr; }

void Connection::Close() {
  if (!db_) Raise(kErrClosed);
  db_->Close();
  db_.reset();
}

const std::shared_ptr<internal::Database>& Connection::database() const {
  if (!db_) Raise(kErrClosed);
  return db_;
}

std::shared_ptr<Recordset> Connection::Execute(std::string_view sql,
                                               std::span<const Variant> params,
                                               int32_t* records_affected) {
  auto rs = std::make_shared<Recordset>();
  rs->Attach(internal::Run(database(), sql, params, false, records_affected));
  return rs;
}

void Connection::BeginImmediate() {
  const std::shared_ptr<internal::Database>& db = database();
  // A recordset's held write becomes part of nothing: what it did is
  // committed first, as it would have been on its own.
  if (db->write_held()) db->EndHeldWrite();
  db->Exec("BEGIN IMMEDIATE");
}

void Connection::Commit() { database()->Exec("COMMIT"); }

void Connection::Rollback() { database()->Exec("ROLLBACK"); }

bool Connection::InTransaction() const {
  return db_ && db_->handle && sqlite3_get_autocommit(db_->handle) == 0;
}

Variant Connection::Invoke(std::string_view name, std::span<Variant> args) {
  if (NamesEqual(name, "Open")) {
    Open(args.empty() ? connection_string_ : TextArg(args, 0));
    return Variant();
  }
  if (NamesEqual(name, "Execute")) {
    int32_t affected = 0;
    auto rs = Execute(TextArg(args, 0), {}, &affected);
    if (args.size() > 1) args[1] = Variant(affected);
    return Variant(rs);
  }
  if (NamesEqual(name, "Close")) {
    Close();
    return Variant();
  }
  if (NamesEqual(name, "BeginTrans")) {
    BeginImmediate();
    return Variant(int32_t{1});
  }
  if (NamesEqual(name, "CommitTrans")) {
    Commit();
    return Variant();
  }
  if (NamesEqual(name, "RollbackTrans")) {
    Rollback();
    return Variant();
  }
  if (NamesEqual(name, "State")) return Variant(int32_t{db_ ? 1 : 0});
  if (NamesEqual(name, "ConnectionString")) return Variant(connection_string_);
  return Object::Invoke(name, args);
}

void Connection::LetProperty(std::string_view name, const Variant& value) {
  if (!NamesEqual(name, "ConnectionString")) return Object::LetProperty(name, value);
  if (db_) Raise(kErrAlreadyOpen);
  connection_string_ = CStr(value);
}

WriteTransaction::WriteTransaction(Connection& conn) : conn_(conn) { conn_.BeginImmediate(); }

WriteTransaction::~WriteTransaction() {
  if (done_ || !conn_.IsOpen()) return;
  try {
    conn_.Rollback();
  } catch (const std::exception&) {
    // The transaction is gone with the connection; nothing to undo.
  }
}

void WriteTransaction::Commit() {
  conn_.Commit();
  done_ = true;
}

Savepoint::Savepoint(Connection& conn) : conn_(conn) { conn_.database()->Exec("SAVEPOINT item"); }

Savepoint::~Savepoint() {
  if (!conn_.InTransaction()) return;  // gone with a failure that ended it
  try {
    conn_.database()->Exec("RELEASE item");
  } catch (const std::exception&) {
    // The transaction ends with its own commit or rollback.
  }
}

void Savepoint::Rollback() { conn_.database()->Exec("ROLLBACK TO item"); }

void RegisterAdoObjects() {
  RegisterProgId("ADODB.Connection", [] { return ObjectRef(std::make_shared<Connection>()); });
  RegisterProgId("ADODB.Recordset", [] { return ObjectRef(std::make_shared<Recordset>()); });
}

}  // namespace brisvane::ado
