#include "frame/safe_point.h"

#include <string>

#include "frame/error_log.h"
#include "frame/global.h"
#include "values/script_error.h"

namespace brisvane {

void EndPageIfTimedOut(const Page& page, std::string_view procedure) {
  Server& server = global::HostServer();
  if (!server.ScriptTimedOut()) return;
  Response& response = global::HostResponse();
  // A response already ended was ended here before: log the time-out once.
  if (!response.Ended()) {
    LogError(page.Label(procedure) + "Script timed out after " +
             std::to_string(server.ScriptTimeLimit()) + " seconds");
    response.End();
  }
  RaiseEndResponse();
}

}  // namespace brisvane
