// How one gathered item becomes a video record in table db: the duplicate
// test on its address, then Add for a new address or Edit to refresh the
// record that holds it. Nothing else of the gatherers writes table db.
#ifndef BRISVANE_GATHERING_RUN_STORE_H_
#define BRISVANE_GATHERING_RUN_STORE_H_

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "runtime/class_table.h"
#include "runtime/page.h"
#include "runtime/page_db.h"
#include "runtime/variant.h"

namespace brisvane::gathering {

// The longest texts the gatherers store, in characters.
inline constexpr size_t kStoredTitleLength = 100;
inline constexpr size_t kStoredContentLength = 150;
inline constexpr size_t kStoredUrlLength = 150;

struct GatheredItem {
  std::string title;
  std::string content;
  std::string url;         // already without "http://"
  bool has_image = false;  // the list run stores an image, the ID run does not
  std::string image;
};

// The duplicate test and the one write it chooses, on the page's open
// connection `conn`, through the page's own Add and Edit. The test and the
// write hold the database's write lock together, so two runs meeting the
// same address cannot both add it. An item without a title is not stored
// (a failed fetch or cut must not blank a stored record): false then.
// A failing test raises to the caller's block.
bool StoreGatheredItem(Page& page, const GatheredItem& item);

// Runs `gather`, which stores the items of one result page through
// StoreGatheredItem, in one write transaction: the page costs one disk sync
// instead of one per item. Each item is a savepoint of its own, so a failing
// item is undone alone (and logged by its procedure's trap) while the
// others are stored. What was stored before a failure that raises out of
// `gather` is kept.
void StoreGatheredPage(Page& page, const std::function<void()>& gather);

// Add (Title, Content, Url, Source_Url[, ImageText]) and Edit (id, Title,
// Content) of the run pages.
void Add(Page& page, std::span<Variant> args, Variant& result);
void Edit(Page& page, std::span<Variant> args, Variant& result);
// Both, as the run pages' rows list them.
std::vector<ProcEntry> StoreProcedures();

}  // namespace brisvane::gathering

#endif  // BRISVANE_GATHERING_RUN_STORE_H_
