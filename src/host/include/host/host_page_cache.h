// Parsed host pages, each parsed once and kept until one of the files it
// was read from (the page or an include) changes. Safe for many threads.
#ifndef BRISVANE_HOST_HOST_PAGE_CACHE_H_
#define BRISVANE_HOST_HOST_PAGE_CACHE_H_

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "host/host_page.h"
#include "host/script_lexer.h"

namespace brisvane::host {

// A page or the syntax error that stopped its parse.
struct CompiledPage {
  std::shared_ptr<const HostPage> page;
  std::optional<HostPageSyntaxError> error;
};

class HostPageCache {
 public:
  HostPageCache(std::string site_root, int ansi_code_page)
      : site_root_(std::move(site_root)), code_page_(ansi_code_page) {}

  // The page at `relative_path` (from the site root), parsed or cached.
  CompiledPage Get(const std::string& relative_path);

 private:
  struct Stamp {
    std::string path;
    long long mtime_ns = 0;
    long long size = -1;
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    CompiledPage compiled;
    std::vector<Stamp> stamps;
  };
  static Stamp StampOf(const std::string& path);
  static bool Fresh(const Entry& entry);
  Entry Compile(const std::string& relative_path) const;

  const std::string site_root_;
  const int code_page_;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const Entry>> entries_;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_HOST_PAGE_CACHE_H_
