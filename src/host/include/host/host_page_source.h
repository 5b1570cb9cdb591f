// Reading a host page with its include files into one stream of tokens:
// static HTML as text tokens, script blocks as statement tokens. Files are
// read in the server's ANSI code page.
#ifndef BRISVANE_HOST_HOST_PAGE_SOURCE_H_
#define BRISVANE_HOST_HOST_PAGE_SOURCE_H_

#include <string>
#include <vector>

#include "host/script_lexer.h"

namespace brisvane::host {

struct HostPageSource {
  std::vector<Token> tokens;       // ends with kEof
  std::string prog_id;             // of the page directive, "" without one
  std::vector<std::string> files;  // every file read, as full paths
};

// Reads `relative_path` (from the site root) and the files it includes;
// raises HostPageSyntaxError for a malformed or missing include, a second
// page directive, or a file that cannot be read.
HostPageSource ReadHostPageSource(const std::string& site_root, const std::string& relative_path,
                                  int ansi_code_page);

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_HOST_PAGE_SOURCE_H_
