#include "frame/error_log.h"

#include <fcntl.h>
#include <unistd.h>

#include "frame/global.h"
#include "values/date_time.h"

namespace brisvane {

std::string ErrorLogPath() {
  return global::ComponentFolder() + "/" + std::string(kErrorLogFileName);
}

void LogError(std::string_view message) {
  try {
    std::string line = DateText(Now());
    line += "    ";
    line.append(message);
    line += "\r\n";
    // One write on a descriptor opened for appending keeps concurrent lines
    // whole; the file is held open only for this call.
    const int fd = ::open(ErrorLogPath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const ssize_t written = ::write(fd, line.data(), line.size());
    (void)written;
    ::close(fd);
  } catch (...) {
  }
}

}  // namespace brisvane
