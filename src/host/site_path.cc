#include "host/site_path.h"

#include <filesystem>

#include "values/script_error.h"

namespace brisvane::host {
namespace fs = std::filesystem;

std::optional<std::string> SiteRelativePath(std::string_view request_path) {
  if (request_path.empty() || request_path[0] != '/') return std::nullopt;
  std::string out;
  size_t pos = 1;
  while (pos <= request_path.size()) {
    size_t end = request_path.find('/', pos);
    if (end == std::string_view::npos) end = request_path.size();
    std::string_view seg = request_path.substr(pos, end - pos);
    if (!seg.empty()) {
      if (seg[0] == '.') return std::nullopt;
      for (char c : seg) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return std::nullopt;
      }
      if (!out.empty()) out += '/';
      out.append(seg);
    }
    pos = end + 1;
  }
  if (request_path.size() > 1 && request_path.back() == '/' && !out.empty()) out += '/';
  return out;
}

std::string MapSitePath(const std::string& site_root, const std::string& page_folder,
                        std::string_view path_in) {
  std::string path(path_in);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  const fs::path root = fs::path(site_root).lexically_normal();
  const bool from_root = !path.empty() && path[0] == '/';
  const fs::path base = from_root ? root : (root / page_folder).lexically_normal();
  const fs::path mapped = (base / (from_root ? path.substr(1) : path)).lexically_normal();
  std::string m = mapped.string();
  std::string r = root.string();
  while (m.size() > 1 && m.back() == '/') m.pop_back();
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  if (m != r && m.rfind(r + "/", 0) != 0) {
    RaisePlatform("The path parameter for the MapPath method must not leave the site folder.",
                  "Server.MapPath");
  }
  return m;
}

bool IsInsideSite(const std::string& site_root, const std::string& file) {
  std::error_code ec;
  const fs::path root = fs::canonical(site_root, ec);
  if (ec) return false;
  const fs::path real = fs::canonical(file, ec);
  if (ec) return false;
  auto [root_end, real_it] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  return root_end == root.end();
}

}  // namespace brisvane::host
