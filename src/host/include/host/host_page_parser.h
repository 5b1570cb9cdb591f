// The parser of host pages: the closed set of statements a host page may
// hold (assignments of literals, Select Case on a request value, property
// puts and block calls on the page object), with the static HTML between.
#ifndef BRISVANE_HOST_HOST_PAGE_PARSER_H_
#define BRISVANE_HOST_HOST_PAGE_PARSER_H_

#include <string>
#include <vector>

#include "host/host_page.h"
#include "host/host_page_source.h"

namespace brisvane::host {

// Parses the tokens of a host page; raises HostPageSyntaxError.
HostPage ParseHostPage(const HostPageSource& source);

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_HOST_PAGE_PARSER_H_
