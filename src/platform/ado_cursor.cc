// The streaming cursor: one prepared statement stepped row by row, with the
// values a page stores kept beside it until Update writes them.
#include <sqlite3.h>

#include "platform/ado_internal.h"
#include "platform/ado_plan.h"
#include "platform/sql_dialect.h"
#include "runtime/object.h"

namespace brisvane::ado::internal {
namespace {

// Steps the statement once; false at its end.
bool StepStatement(Cursor& c) {
  const int rc = sqlite3_step(c.stmt.get());
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) {
    c.done = true;
    return false;
  }
  RaiseDriver(c.db->handle);
}

}  // namespace

Cursor::~Cursor() {
  try {
    ReleaseWrite();
  } catch (const std::exception&) {
    // The connection's close rolls back what could not be committed.
  }
}

void Cursor::Close() {
  stmt.reset();
  open = false;
  has_row = false;
  row.clear();
  rows_ahead.clear();
  ClearChanges();
  ReleaseWrite();
}

void Cursor::ReleaseWrite() {
  if (!holds_write) return;
  holds_write = false;
  db->ReleaseWrite(write_generation);
}

bool Cursor::Advance() {
  if (!read_ahead) return StepStatement(*this);
  if (next_ahead >= rows_ahead.size()) {
    done = true;
    rows_ahead.clear();
    return false;
  }
  row = std::move(rows_ahead[next_ahead++]);
  has_row = true;
  return true;
}

void Cursor::ReadAhead() {
  while (StepStatement(*this)) {
    std::vector<Variant> values;
    values.reserve(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
      values.push_back(ColumnValue(stmt.get(), static_cast<int>(i), columns[i].kind));
    }
    rows_ahead.push_back(std::move(values));
  }
  stmt.reset();
  done = false;
  read_ahead = true;
}

void Cursor::RequireOpen() const {
  if (!open || !db->handle) Raise(kErrClosed);
}

int Cursor::ColumnIndex(std::string_view name) const {
  for (size_t i = 0; i < columns.size(); ++i) {
    // Pages mostly spell a field as the table does: try the exact match first.
    if (columns[i].name == name || NamesEqual(columns[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

int Cursor::RequireColumn(std::string_view name) const {
  RequireOpen();
  const int i = ColumnIndex(name);
  if (i < 0) Raise(kErrItemNotFound);
  return i;
}

bool Cursor::AtRow() const { return open && (adding || has_row || !done); }

Variant Cursor::Read(int index) const {
  RequireOpen();
  const size_t i = static_cast<size_t>(index);
  if (!AtRow()) Raise(kErrNoCurrentRow);
  if (!assigned.empty() && assigned[i]) return pending[i];
  if (adding) return Variant::Null();
  if (has_row) return row[i];
  return ColumnValue(stmt.get(), index, columns[i].kind);
}

void Cursor::Store(int index, const Variant& value) {
  RequireOpen();
  if (!updatable) Raise(kErrNotUpdatable);
  if (!AtRow()) Raise(kErrNoCurrentRow);
  if (assigned.empty()) {
    pending.assign(columns.size(), Variant());
    assigned.assign(columns.size(), false);
  }
  const size_t i = static_cast<size_t>(index);
  pending[i] = value.IsObject() ? ValueOf(value) : value;
  assigned[i] = true;
}

void Cursor::Step(int32_t rows) {
  RequireOpen();
  if (rows < 0) Raise(kErrBackward);
  if (rows == 0) return;
  if (!AtRow()) Raise(kErrNoCurrentRow);
  // Moving off a changed or new row saves it first, as ADO does.
  if (adding || HasChanges()) Update();
  has_row = false;
  row.clear();
  const bool seeks = WorthSeeking(*this, rows);
  at_first = false;
  if (seeks) return SeekRows(*this, rows);
  for (int32_t k = 0; k < rows && !done; ++k) Advance();
}

void Cursor::AddNew() {
  RequireOpen();
  if (!updatable) Raise(kErrNotUpdatable);
  if (adding || HasChanges()) Update();
  adding = true;
  pending.assign(columns.size(), Variant());
  assigned.assign(columns.size(), false);
}

bool Cursor::HasChanges() const {
  for (bool a : assigned) {
    if (a) return true;
  }
  return false;
}

void Cursor::ClearChanges() {
  adding = false;
  pending.clear();
  assigned.clear();
}

std::shared_ptr<Cursor> Run(const std::shared_ptr<Database>& db, std::string_view sql,
                            std::span<const Variant> params, bool updatable, int32_t* changes) {
  // Writers run as written; reads may run a faster equivalent (ado_plan.h).
  Plan plan = updatable ? Plan{sql::Translate(sql), {params.begin(), params.end()}, nullptr}
                        : PlanQuery(*db, sql::Translate(sql), params);
  StmtPtr stmt = db->Prepare(plan.sql);
  BindAll(stmt.get(), plan.params);
  if (sqlite3_column_count(stmt.get()) == 0) {
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) RaiseDriver(db->handle);
    if (changes) *changes = sqlite3_changes(db->handle);
    return nullptr;
  }
  auto cursor = std::make_shared<Cursor>();
  cursor->db = db;
  cursor->columns = DescribeColumns(stmt.get());
  cursor->stmt = std::move(stmt);
  cursor->updatable = updatable;
  cursor->open = true;
  if (updatable) {
    // The write lock before the read; a failure below lets go of it again
    // as the cursor goes.
    cursor->holds_write = db->HoldWrite();
    cursor->write_generation = db->write_generation;
    cursor->ReadAhead();
  }
  cursor->empty = !cursor->Advance();
  cursor->seek = std::move(plan.seek);
  cursor->at_first = true;
  db->cursors.push_back(cursor);
  if (db->cursors.size() > 8) std::erase_if(db->cursors, [](auto& w) { return w.expired(); });
  return cursor;
}

}  // namespace brisvane::ado::internal
