// Where a running page may be ended by its script time-out.
//
// The time-out is cooperative: no thread is interrupted or signalled, and
// no clock fires inside a page. A page that can run long calls
// EndPageIfTimedOut at its safe points, on its own thread, and the call
// ends the page there with the end-of-response signal, which every trap
// passes on. The safe points are the moments between two units of work:
// before a fetch, and at each step of an item or id loop. There no
// statement, recordset or transaction of the page is half done, no platform
// object is in the middle of a call, and the answer holds only whole
// items, so what has been written is sent as it stands and what has been
// stored stays stored. Anywhere else the page runs on to its next safe
// point, however long that takes (a fetch is bounded by the HTTP client's
// own limits).
#ifndef BRISVANE_FRAME_SAFE_POINT_H_
#define BRISVANE_FRAME_SAFE_POINT_H_

#include <string_view>

#include "frame/page.h"

namespace brisvane {

// When the page has run past the host's time limit: logs one line under
// the label of `procedure` with the limit, ends the response (what was
// written so far is sent) and raises the end-of-response signal. Otherwise
// it returns at once.
void EndPageIfTimedOut(const Page& page, std::string_view procedure);

}  // namespace brisvane

#endif  // BRISVANE_FRAME_SAFE_POINT_H_
