// Paths inside the served site folder. Nothing a client sends and nothing a
// page maps may name a file above the site's root folder.
#ifndef BRISVANE_HOST_SITE_PATH_H_
#define BRISVANE_HOST_SITE_PATH_H_

#include <optional>
#include <string>
#include <string_view>

namespace brisvane::host {

// The site-relative path ("admin/login.asp") of a request path
// ("/admin/login.asp", already percent-decoded); nullopt for a path that
// leaves the site, holds a "." or ".." segment, a segment starting with a
// dot, a backslash, a colon or a control character. A trailing "/" is kept ("admin/").
std::optional<std::string> SiteRelativePath(std::string_view request_path);

// The file path of `path` taken from the folder `page_folder` (relative to
// the root, "admin"); a leading "/" starts at the root, "\" counts as "/".
// Raises a platform error for a path that would leave the root.
std::string MapSitePath(const std::string& site_root, const std::string& page_folder,
                        std::string_view path);

// True when `file` (after resolving symbolic links) lies inside `site_root`.
bool IsInsideSite(const std::string& site_root, const std::string& file);

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_SITE_PATH_H_
