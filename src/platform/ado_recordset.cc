#include "platform/ado.h"
#include "platform/ado_internal.h"
#include "values/member_table.h"

namespace brisvane::ado {
namespace {

using internal::kErrAlreadyOpen;
using internal::kErrArguments;
using internal::kErrClosed;
using internal::Raise;

// An optional whole-number argument; left out or Empty gives `fallback`.
int32_t IntArg(std::span<Variant> args, size_t i, int32_t fallback) {
  if (i >= args.size() || args[i].IsEmpty()) return fallback;
  return CLng(args[i]);
}

std::string FieldNameArg(std::span<Variant> args) {
  if (args.size() != 1) RaiseRuntime(kErrWrongArgCount);
  return CStr(args[0]);
}

}  // namespace

Recordset::Recordset() = default;

Recordset::~Recordset() = default;

void Recordset::Open(std::string_view sql, const std::shared_ptr<Connection>& conn, int cursor_type,
                     int lock_type, std::span<const Variant> params) {
  if (IsOpen()) Raise(kErrAlreadyOpen);
  if (!conn) Raise(kErrArguments);
  if (cursor_type < -1 || cursor_type > 3 || lock_type < -1 || lock_type > 4) {
    Raise(kErrArguments);
  }
  const bool updatable = lock_type >= kLockPessimistic;
  cursor_ = internal::Run(conn->database(), sql, params, updatable, nullptr);
}

void Recordset::Attach(std::shared_ptr<internal::Cursor> cursor) { cursor_ = std::move(cursor); }

bool Recordset::IsOpen() const { return cursor_ && cursor_->open; }

internal::Cursor& Recordset::Live() const {
  if (!cursor_) Raise(kErrClosed);
  cursor_->RequireOpen();
  return *cursor_;
}

void Recordset::Close() {
  Live().Close();
  cursor_.reset();
}

bool Recordset::Eof() const { return !Live().AtRow(); }

bool Recordset::Bof() const {
  const internal::Cursor& c = Live();
  return c.empty && !c.adding && !c.has_row;
}

void Recordset::MoveNext() { Live().Step(1); }

void Recordset::Move(int32_t n) { Live().Step(n); }

Variant Recordset::Value(std::string_view field) const {
  const internal::Cursor& c = Live();
  return c.Read(c.RequireColumn(field));
}

void Recordset::SetValue(std::string_view field, const Variant& value) {
  internal::Cursor& c = Live();
  c.Store(c.RequireColumn(field), value);
}

std::shared_ptr<Field> Recordset::FieldObject(std::string_view field) const {
  const int index = Live().RequireColumn(field);
  return std::make_shared<Field>(cursor_, index);
}

int Recordset::FieldCount() const { return static_cast<int>(Live().columns.size()); }

std::string Recordset::FieldName(int index) const {
  const internal::Cursor& c = Live();
  if (index < 0 || static_cast<size_t>(index) >= c.columns.size()) {
    Raise(internal::kErrItemNotFound);
  }
  return c.columns[static_cast<size_t>(index)].name;
}

void Recordset::AddNew() { Live().AddNew(); }

void Recordset::Update() { Live().Update(); }

namespace {

Variant CallOpen(Recordset& rs, std::span<Variant> args) {
  if (args.size() < 2) RaiseRuntime(kErrWrongArgCount);
  rs.Open(CStr(args[0]), ObjectAs<Connection>(args[1]), IntArg(args, 2, kOpenForwardOnly),
          IntArg(args, 3, kLockReadOnly));
  return Variant();
}

Variant CallField(Recordset& rs, std::span<Variant> args) {
  return Variant(rs.FieldObject(FieldNameArg(args)));
}

// EOF, BOF and State read as they always have, whatever the arguments. The
// field of a name is also the default member (no name).
constexpr Member<Recordset> kRecordsetMembers[] = {
    {.name = "Open", .call = CallOpen},
    {.name = "EOF", .call = [](Recordset& rs, std::span<Variant>) { return Variant(rs.Eof()); }},
    {.name = "BOF", .call = [](Recordset& rs, std::span<Variant>) { return Variant(rs.Bof()); }},
    {.name = "MoveNext",
     .call =
         [](Recordset& rs, std::span<Variant>) {
           rs.MoveNext();
           return Variant();
         }},
    {.name = "Move",
     .call =
         [](Recordset& rs, std::span<Variant> args) {
           if (args.empty()) RaiseRuntime(kErrWrongArgCount);
           rs.Move(CLng(args[0]));
           return Variant();
         }},
    {.name = "", .call = CallField},
    {.name = "Fields", .call = CallField},
    {.name = "Collect", .call = CallField},
    {.name = "Item", .call = CallField},
    {.name = "AddNew",
     .call =
         [](Recordset& rs, std::span<Variant>) {
           rs.AddNew();
           return Variant();
         }},
    {.name = "Update",
     .call =
         [](Recordset& rs, std::span<Variant>) {
           rs.Update();
           return Variant();
         }},
    {.name = "Close",
     .call =
         [](Recordset& rs, std::span<Variant>) {
           rs.Close();
           return Variant();
         }},
    {.name = "State",
     .call = [](Recordset& rs,
                std::span<Variant>) { return Variant(int32_t{rs.IsOpen() ? 1 : 0}); }},
};

// Value is also the default member (no name), read and assigned.
constexpr Member<Field> kFieldMembers[] = {
    {.name = "",
     .get = [](Field& f) { return f.Value(); },
     .let = [](Field& f, const Variant& v) { f.SetValue(v); }},
    {.name = "Value",
     .get = [](Field& f) { return f.Value(); },
     .let = [](Field& f, const Variant& v) { f.SetValue(v); }},
    {.name = "Name", .get = [](Field& f) { return Variant(f.Name()); }},
};

}  // namespace

Variant Recordset::Invoke(std::string_view name, std::span<Variant> args) {
  return InvokeMember<Recordset>(kRecordsetMembers, *this, name, args);
}

void Recordset::LetProperty(std::string_view name, const Variant& value) { SetValue(name, value); }

Field::Field(std::shared_ptr<internal::Cursor> cursor, int index)
    : cursor_(std::move(cursor)), index_(index) {}

std::string Field::Name() const { return cursor_->columns[static_cast<size_t>(index_)].name; }

Variant Field::Value() const { return cursor_->Read(index_); }

void Field::SetValue(const Variant& value) { cursor_->Store(index_, value); }

Variant Field::Invoke(std::string_view name, std::span<Variant> args) {
  return InvokeMember<Field>(kFieldMembers, *this, name, args);
}

void Field::LetProperty(std::string_view name, const Variant& value) {
  LetMember<Field>(kFieldMembers, *this, name, value);
}

}  // namespace brisvane::ado
