// The faster plans of ado_plan.h: candidates from a trigram index for a
// LIKE '%...%', and a cursor on a whole list that seeks its offset on the
// id index instead of stepping over the earlier pages.
#include "platform/ado_plan.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/ado.h"

namespace brisvane::ado::internal {
namespace {

std::atomic<bool> faster_plans{true};

// Below this many rows a Move steps: the seek's two statements cost more.
constexpr int32_t kSeekFromRows = 200;

bool HasSchemaObject(Database& db, const char* type, const std::string& name) {
  StmtPtr stmt = db.Prepare("select 1 from sqlite_schema where type=? and name=? collate nocase");
  sqlite3_bind_text(stmt.get(), 1, type, -1, SQLITE_STATIC);
  sqlite3_bind_text(stmt.get(), 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) RaiseDriver(db.handle);
  return rc == SQLITE_ROW;
}

// The pattern of the shape's LIKE as text, when it has one.
std::optional<std::string> LikePattern(const QueryShape& shape, std::span<const Variant> params) {
  if (shape.like_column.empty()) return std::nullopt;
  if (shape.like_text) return shape.like_text;
  if (params.size() != 1 || !params[0].IsString()) return std::nullopt;
  return params[0].AsString();
}

// Above this many candidates, fetching them one by one costs more than a
// scan: 20,000 rows of the table, or a fifth of the rows when the index on
// (id, C) holds the texts (its scan costs a fifth of a lookup per row).
int64_t MaxCandidates(Database& db, const QueryShape& shape, bool narrow_index) {
  constexpr int64_t kTableRows = 20000;
  if (!narrow_index) return kTableRows;
  StmtPtr stmt = db.Prepare("select max(id) from " + shape.table);
  if (sqlite3_step(stmt.get()) != SQLITE_ROW) RaiseDriver(db.handle);
  return std::max<int64_t>(kTableRows, sqlite3_column_int64(stmt.get(), 0) / 5);
}

// A statement that reads only id and the searched column: a count, or the
// ids of a list.
bool ReadsIdAndColumn(std::string_view select_list) {
  return select_list == "id" ||
         (select_list.size() >= 8 && select_list.substr(0, 8) == "count(*)" &&
          select_list.find(',') == std::string_view::npos);
}

// "id in (select rowid from T_C_trigram where T_C_trigram match ?)" and
// its query, when the file has that index and the pattern gives trigrams.
std::optional<std::pair<std::string, std::string>> CandidateFilter(Database& db,
                                                                   const QueryShape& shape,
                                                                   std::span<const Variant> params,
                                                                   bool narrow_index) {
  const std::optional<std::string> pattern = LikePattern(shape, params);
  if (!pattern) return std::nullopt;
  const std::string index = shape.table + "_" + shape.like_column + "_trigram";
  if (!HasSchemaObject(db, "table", index) || !HasSchemaObject(db, "table", index + "_terms")) {
    return std::nullopt;
  }
  std::optional<std::string> query =
      CandidateQuery(db, index, *pattern, MaxCandidates(db, shape, narrow_index));
  if (!query) return std::nullopt;
  return std::make_pair("id in (select rowid from " + index + " where " + index + " match ?)",
                        std::move(*query));
}

// A list of plain column names (or "*"): one row of the result per row of
// the table, so the offset of a row is its place among the table's rows.
bool PlainColumns(std::string_view list) {
  for (char c : list) {
    if (c == '(' || c == '\'' || c == '"' || c == '[') return false;
  }
  return true;
}

void BindWithNumber(sqlite3_stmt* stmt, std::span<const Variant> params, sqlite3_int64 number) {
  for (size_t i = 0; i < params.size(); ++i) {
    BindValue(stmt, static_cast<int>(i + 1), params[i], ColumnKind::kValue);
  }
  sqlite3_bind_int64(stmt, static_cast<int>(params.size() + 1), number);
}

}  // namespace

Plan PlanQuery(Database& db, std::string sql, std::span<const Variant> params) {
  Plan plan{std::move(sql), std::vector<Variant>(params.begin(), params.end()), nullptr};
  if (!faster_plans.load(std::memory_order_relaxed)) return plan;
  const std::optional<QueryShape> shape = ShapeOf(plan.sql);
  if (!shape) return plan;
  std::string where = shape->condition.empty() ? "" : "(" + shape->condition + ")";
  std::vector<Variant> where_params = plan.params;
  const std::string narrow = shape->table + "_id_" + shape->like_column;
  const bool has_narrow = !shape->like_column.empty() && HasSchemaObject(db, "index", narrow);
  std::string narrow_from = shape->table;
  if (auto filter = CandidateFilter(db, *shape, params, has_narrow)) {
    where += " and " + filter->first;
    where_params.emplace_back(std::move(filter->second));
    if (has_narrow) narrow_from += " indexed by " + narrow;
    const std::string& from = ReadsIdAndColumn(shape->select_list) ? narrow_from : shape->table;
    plan.sql = "select " + shape->select_list + " from " + from + " where " + where +
               (shape->by_id_desc ? " order by id desc" : "") +
               (shape->limit.empty() ? "" : " limit " + shape->limit);
    plan.params = where_params;
  } else if (has_narrow && shape->by_id_desc && !shape->limit.empty()) {
    const std::string order = " order by id desc limit " + shape->limit;
    plan.sql = "select " + shape->select_list + " from " + shape->table +
               " where id in (select id from " + shape->table + " where " + where + order + ")" +
               order;
  }
  if (shape->by_id_desc && shape->limit.empty() && PlainColumns(shape->select_list)) {
    auto seek = std::make_shared<OffsetSeek>();
    seek->id_at_offset = "select id from " + narrow_from +
                         (where.empty() ? "" : " where " + where) +
                         " order by id desc limit 1 offset ?";
    seek->from_id = "select " + shape->select_list + " from " + shape->table + " where " +
                    (where.empty() ? "" : where + " and ") + "id <= ? order by id desc";
    seek->params = std::move(where_params);
    plan.seek = std::move(seek);
  }
  return plan;
}

bool WorthSeeking(const Cursor& cursor, int32_t rows) {
  return cursor.seek && cursor.at_first && rows >= kSeekFromRows;
}

void SeekRows(Cursor& cursor, int32_t rows) {
  const OffsetSeek& seek = *cursor.seek;
  Database& db = *cursor.db;
  StmtPtr find = db.Prepare(seek.id_at_offset);
  BindWithNumber(find.get(), seek.params, rows);
  const int rc = sqlite3_step(find.get());
  if (rc == SQLITE_DONE) {  // past the last row
    cursor.done = true;
    return;
  }
  if (rc != SQLITE_ROW) RaiseDriver(db.handle);
  const sqlite3_int64 id = sqlite3_column_int64(find.get(), 0);
  StmtPtr rest = db.Prepare(seek.from_id);
  BindWithNumber(rest.get(), seek.params, id);
  cursor.stmt = std::move(rest);
  cursor.done = false;
  const int first = sqlite3_step(cursor.stmt.get());
  if (first == SQLITE_DONE) cursor.done = true;
  if (first != SQLITE_ROW && first != SQLITE_DONE) RaiseDriver(db.handle);
}

}  // namespace brisvane::ado::internal

namespace brisvane::ado {

void UseFasterPlans(bool on) { internal::faster_plans.store(on, std::memory_order_relaxed); }

}  // namespace brisvane::ado
