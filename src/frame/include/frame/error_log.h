// The component's error log: "AspToDllLog.Log" in the component's folder,
// one line per trapped failure, only ever appended.
#ifndef BRISVANE_FRAME_ERROR_LOG_H_
#define BRISVANE_FRAME_ERROR_LOG_H_

#include <string>
#include <string_view>

namespace brisvane {

inline constexpr std::string_view kErrorLogFileName = "AspToDllLog.Log";

// Appends "<local date-time>    <message>\r\n". Every failure is ignored.
void LogError(std::string_view message);

// The path LogError writes for this thread.
std::string ErrorLogPath();

}  // namespace brisvane

#endif  // BRISVANE_FRAME_ERROR_LOG_H_
