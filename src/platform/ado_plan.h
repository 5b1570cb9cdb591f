// Faster plans for the pages' own queries. The pages keep their SQL; this
// step recognises the few shapes of it that SQLite would run slowly on a
// large table and runs an equivalent statement instead, one that gives the
// same rows in the same order:
//
//   select LIST from T where C like P [order by id desc] [limit N]
//     P is '%...%' (a literal or a bound value). When the file has the
//     trigram index T_C_trigram and the index can find P's candidates, the
//     statement becomes
//       select LIST from T where (C like P) and id in
//         (select rowid from T_C_trigram where T_C_trigram match ?)
//     The trigram index finds every row holding each trigram of those runs
//     (letters folded for case, more widely than LIKE folds them), so it
//     finds at least the rows the LIKE matches; the page's own LIKE is then
//     evaluated on each of these candidates, so exactly its rows remain.
//     Shorter runs find theirs through the trigrams that begin with them
//     (CandidateQuery below). Candidates are fetched one by one, so when
//     the trigram lists promise more than a scan would read, or when no
//     run can be looked for, the LIKE scans. A count (or the id of a deep
//     page's row) needs only id and C: with the index T_id_C it reads the
//     candidates' texts there ("indexed by T_id_C"), not in the table's
//     rows, which is five times cheaper than a scan of that index per row.
//     When the file has the index T_id_C, on (id,
//     C), a list with a limit becomes
//       select LIST from T where id in
//         (select id from T where C like P order by id desc limit N)
//       order by id desc limit N
//     so that the scan for the first N matches, newest first, reads that
//     narrow index instead of the table's rows; ids are unique, so these
//     are the same rows. (A count takes such an index by itself.)
//
//   select LIST from T [where ...] order by id desc      (no limit)
//     A page that shows page k opens the whole list and moves past the
//     earlier pages. When such a cursor moves n rows from its first row,
//     the id of row n is read with "... order by id desc limit 1 offset n",
//     which walks only the id index (or the candidates), and the cursor
//     goes on from "... and id <= that id order by id desc": ids are
//     unique, so that is row n and the rows after it, in the same order.
//
// Every other statement runs as written. Only the ado_*.cc files use this.
#ifndef BRISVANE_PLATFORM_ADO_PLAN_H_
#define BRISVANE_PLATFORM_ADO_PLAN_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado_internal.h"
#include "runtime/variant.h"

namespace brisvane::ado::internal {

// A page's query of one table, cut into the parts a plan rebuilds it from.
// The parts are the statement's own text, so a rebuilt statement says
// nothing the page's did not.
struct QueryShape {
  std::string select_list;  // "count(*) as db_count", "*", "id,title"
  std::string table;
  std::string condition;  // the where condition as written; "" for none
  // When the condition is "COLUMN like PATTERN":
  std::string like_column;
  std::optional<std::string> like_text;  // a quoted pattern, unquoted
  bool like_bound = false;               // the pattern is the only "?"
  bool by_id_desc = false;               // "order by id desc"
  std::string limit;                     // the digits of "limit N"; "" for none
};

// The shape of a statement in SQLite's dialect, when it has one.
std::optional<QueryShape> ShapeOf(std::string_view sql);

// The query of the trigram index `index` (with its list of trigrams
// `index`_terms) that finds at least every row whose text the LIKE pattern
// matches, or none when the index's lists promise more than
// `max_candidates` rows (a scan costs less then) or no run of the pattern
// can be looked for. Each run of characters between "%" and "_" asks for:
//   three characters or more: each of its trigrams ("abc" AND "bcd")
//   one or two: one of the trigrams that begin with it ("ab1" OR "abc"),
//     as every indexed text has two more characters after it; only for
//     runs whose letter case the index folds just as LIKE does (ASCII and
//     caseless scripts such as Chinese), and only when there are few
// The runs' asks are joined by AND.
std::optional<std::string> CandidateQuery(Database& db, const std::string& index,
                                          std::string_view like_pattern, int64_t max_candidates);

// How a cursor on a whole list moves n rows from its first row (above).
struct OffsetSeek {
  std::string id_at_offset;  // params, then the offset
  std::string from_id;       // params, then the id
  std::vector<Variant> params;
};

struct Plan {
  std::string sql;
  std::vector<Variant> params;
  std::shared_ptr<const OffsetSeek> seek;  // null: Move steps the rows
};

// The statement to run for `sql` (already in SQLite's dialect) on `db`.
Plan PlanQuery(Database& db, std::string sql, std::span<const Variant> params);

// Whether a Move of `rows` rows from where `cursor` stands seeks.
bool WorthSeeking(const Cursor& cursor, int32_t rows);
// Moves `cursor` (on its first row, read-only, with a seek) `rows` rows on:
// it then stands on that row, or at its end past the last one.
void SeekRows(Cursor& cursor, int32_t rows);

}  // namespace brisvane::ado::internal

#endif  // BRISVANE_PLATFORM_ADO_PLAN_H_
