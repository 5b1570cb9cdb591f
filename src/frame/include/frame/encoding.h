// The three ways outside text is written into what a page sends: HTML-encoded
// in markup, URL-encoded in an address, escaped inside a single-quoted
// script string.
#ifndef BRISVANE_FRAME_ENCODING_H_
#define BRISVANE_FRAME_ENCODING_H_

#include <string>
#include <string_view>

namespace brisvane {

// &, <, >, " and the apostrophe as character references (the apostrophe
// too, so an encoded value is safe between single-quoted attribute marks).
std::string HtmlEncode(std::string_view text);

// The text's bytes in the code page, percent-encoded: letters and digits
// stay, a space becomes "+", every other byte "%XX" (upper-case hex).
std::string UrlEncode(std::string_view text, int code_page);
// The reverse, without decoding bytes: "+" is a space, "%XX" a byte.
std::string PercentDecode(std::string_view text);

// For a single-quoted string in a script element: backslash, apostrophe,
// double quote, CR, LF, U+2028/U+2029 and every "<" (so "</script>" cannot
// close the element) are written as escapes.
std::string ScriptStringEscape(std::string_view text);

}  // namespace brisvane

#endif  // BRISVANE_FRAME_ENCODING_H_
