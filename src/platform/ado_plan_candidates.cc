// The trigram-index query that finds the candidates of a LIKE pattern, and
// the estimate of how many there are, from the index's list of trigrams.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/ado_plan.h"

namespace brisvane::ado::internal {
namespace {

// A short run that begins more trigrams than this is not looked for.
constexpr size_t kMaxTerms = 400;
constexpr int64_t kUnknown = std::numeric_limits<int64_t>::max();

using Chars = std::vector<std::string_view>;  // the characters of one run

// The runs of characters between the wildcards "%" and "_".
std::vector<Chars> LiteralRuns(std::string_view pattern) {
  std::vector<Chars> runs(1);
  for (size_t i = 0; i < pattern.size();) {
    const unsigned char lead = static_cast<unsigned char>(pattern[i]);
    const size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string_view ch = pattern.substr(i, n);
    i += ch.size();
    if (ch == "%" || ch == "_") {
      if (!runs.back().empty()) runs.emplace_back();
    } else {
      runs.back().push_back(ch);
    }
  }
  if (runs.back().empty()) runs.pop_back();
  return runs;
}

uint32_t CodePoint(std::string_view ch) {
  const auto b = [&ch](size_t i) {
    return static_cast<uint32_t>(static_cast<unsigned char>(ch[i]));
  };
  switch (ch.size()) {
    case 2:
      return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3:
      return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    case 4:
      return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    default:
      return b(0);
  }
}

// The character as the trigram index stores it, when that is sure: ASCII
// letters lower-cased (as LIKE folds them), and characters of scripts
// without letter case as they are. False for anything else.
bool IndexForm(std::string_view ch, std::string* out) {
  const uint32_t c = CodePoint(ch);
  if (c < 0x80) {
    *out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return true;
  }
  const bool caseless = (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
                        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF20) ||
                        (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFFEF) ||
                        (c >= 0x20000 && c <= 0x3FFFF);
  if (caseless) *out += ch;
  return caseless;
}

std::string Quoted(std::string_view term) {
  std::string out = "\"";
  for (char c : term) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// How many rows hold the trigram (kUnknown when its stored form is not sure).
int64_t RowsWith(Database& db, const std::string& terms, const Chars& trigram) {
  std::string stored;
  for (std::string_view ch : trigram) {
    if (!IndexForm(ch, &stored)) return kUnknown;
  }
  StmtPtr stmt = db.Prepare("select doc from " + terms + " where term = ?");
  BindText(stmt.get(), 1, stored);
  const int rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) RaiseDriver(db.handle);
  return rc == SQLITE_ROW ? sqlite3_column_int64(stmt.get(), 0) : 0;
}

// The ask of a run of three characters or more: each of its trigrams.
void AskForTrigrams(Database& db, const std::string& terms, const Chars& run,
                    std::vector<std::string>* asks, int64_t* estimate) {
  for (size_t i = 0; i + 3 <= run.size(); ++i) {
    const Chars trigram(run.begin() + static_cast<long>(i), run.begin() + static_cast<long>(i) + 3);
    std::string text;
    for (std::string_view ch : trigram) text += ch;
    const std::string ask = Quoted(text);
    if (std::find(asks->begin(), asks->end(), ask) != asks->end()) continue;
    asks->push_back(ask);
    *estimate = std::min(*estimate, RowsWith(db, terms, trigram));
  }
}

// The ask of a run of one or two characters: one of the trigrams that
// begin with it. Nothing when its stored form is not sure or it begins too
// many trigrams (the other runs' asks still hold).
void AskForBeginnings(Database& db, const std::string& terms, const Chars& run,
                      int64_t max_candidates, std::vector<std::string>* asks, int64_t* estimate) {
  std::string prefix;
  for (std::string_view ch : run) {
    if (!IndexForm(ch, &prefix)) return;
  }
  StmtPtr stmt = db.Prepare("select term, doc from " + terms + " where term >= ? and term < ?");
  BindText(stmt.get(), 1, prefix);
  BindText(stmt.get(), 2, prefix + "\xF4\x90\x80\x80");  // past every character
  std::vector<std::string> found;
  int64_t rows = 0;
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    if (found.size() == kMaxTerms) return;
    const auto* term = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    found.push_back(
        Quoted(std::string(term, static_cast<size_t>(sqlite3_column_bytes(stmt.get(), 0)))));
    rows += sqlite3_column_int64(stmt.get(), 1);
  }
  if (rc != SQLITE_DONE) RaiseDriver(db.handle);
  if (rows > max_candidates) return;
  // No trigram begins with it: no text holds it. A trigram of three
  // U+0001 is never indexed, so the ask finds nothing.
  if (found.empty()) found.push_back(Quoted("\x01\x01\x01"));
  std::string ask = "(";
  for (const std::string& term : found) ask += (ask.size() > 1 ? " OR " : "") + term;
  asks->push_back(ask + ")");
  *estimate = std::min(*estimate, rows);
}

}  // namespace

std::optional<std::string> CandidateQuery(Database& db, const std::string& index,
                                          std::string_view like_pattern, int64_t max_candidates) {
  const std::string terms = index + "_terms";
  std::vector<std::string> asks;
  int64_t estimate = kUnknown;
  for (const Chars& run : LiteralRuns(like_pattern)) {
    if (run.size() >= 3) {
      AskForTrigrams(db, terms, run, &asks, &estimate);
    } else {
      AskForBeginnings(db, terms, run, max_candidates, &asks, &estimate);
    }
  }
  if (asks.empty() || (estimate != kUnknown && estimate > max_candidates)) return std::nullopt;
  std::string query;
  for (const std::string& ask : asks) query += (query.empty() ? "" : " AND ") + ask;
  return query;
}

}  // namespace brisvane::ado::internal
