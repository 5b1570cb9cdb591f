// How the category pages put text into what they write. Names reach these
// pages cleaned (no quotes, brackets or angle brackets), but an ampersand
// or a backslash can still be in one: markup gets them HTML-encoded, link
// query values URL-encoded, script strings escaped.
#ifndef BRISVANE_CATALOGUE_CATEGORIES_CATEGORY_TEXT_H_
#define BRISVANE_CATALOGUE_CATEGORIES_CATEGORY_TEXT_H_

#include <string>
#include <string_view>

namespace brisvane::catalogue::categories {

// For markup: text and attribute values.
std::string Html(std::string_view text);
// For a query value in a link, in the code page of the session.
std::string Url(std::string_view text);
// For a single-quoted script string inside an attribute.
std::string ScriptArgument(std::string_view text);

// Writes the text to the response.
void Write(std::string_view text);

// The plain answer of a page generator: the category name, HTML-encoded.
std::string PageGeneratedText(std::string_view category_name);

}  // namespace brisvane::catalogue::categories

#endif  // BRISVANE_CATALOGUE_CATEGORIES_CATEGORY_TEXT_H_
