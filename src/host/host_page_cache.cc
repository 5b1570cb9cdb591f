#include "host/host_page_cache.h"

#include <sys/stat.h>

#include <filesystem>

#include "host/host_page_parser.h"
#include "host/host_page_source.h"

namespace brisvane::host {

HostPageCache::Stamp HostPageCache::StampOf(const std::string& path) {
  Stamp stamp{path};
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) {
    stamp.mtime_ns = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.size = static_cast<long long>(st.st_size);
  }
  return stamp;
}

bool HostPageCache::Fresh(const Entry& entry) {
  for (const Stamp& s : entry.stamps) {
    if (!(StampOf(s.path) == s)) return false;
  }
  return true;
}

HostPageCache::Entry HostPageCache::Compile(const std::string& relative_path) const {
  Entry entry;
  // The top file is stamped before reading, so a change while it is read
  // shows at the next request.
  const std::string top = (std::filesystem::path(site_root_) / relative_path).string();
  entry.stamps.push_back(StampOf(top));
  try {
    HostPageSource source = ReadHostPageSource(site_root_, relative_path, code_page_);
    for (size_t i = 1; i < source.files.size(); ++i) {
      entry.stamps.push_back(StampOf(source.files[i]));
    }
    entry.compiled.page = std::make_shared<const HostPage>(ParseHostPage(source));
  } catch (const HostPageSyntaxError& e) {
    entry.compiled.error = e;
  }
  return entry;
}

CompiledPage HostPageCache::Get(const std::string& relative_path) {
  std::shared_ptr<const Entry> cached;
  {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(relative_path);
    if (it != entries_.end()) cached = it->second;
  }
  // A page with a syntax error is read again each time: the fix may lie in
  // an include that was missing.
  if (cached && cached->compiled.page && Fresh(*cached)) return cached->compiled;
  // Parsing runs outside the lock; two threads may parse the same page once
  // each, and the later result stays.
  auto entry = std::make_shared<const Entry>(Compile(relative_path));
  std::lock_guard lock(mutex_);
  entries_[relative_path] = entry;
  return entry->compiled;
}

}  // namespace brisvane::host
