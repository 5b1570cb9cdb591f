// The files the host serves as they are, by extension. A file whose
// extension is not listed is not served at all, and not even opened, so
// databases, logs and other working files inside the site folder stay
// private and keep their locks.
#ifndef BRISVANE_HOST_CONTENT_TYPES_H_
#define BRISVANE_HOST_CONTENT_TYPES_H_

#include <string>
#include <string_view>

namespace brisvane::host {

// The Content-Type of a static file ("" when the file is not served). Text
// types name the charset of the site's ANSI code page.
std::string StaticContentType(std::string_view path, int ansi_code_page);

// True for a name StaticContentType gives a type.
bool IsServedName(std::string_view path);

// True for host pages ("*.asp", without regard to case).
bool IsHostPage(std::string_view path);

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_CONTENT_TYPES_H_
