// What a browser posts back for a control of a form it was sent, by the
// HTML standard's rules rather than by this product's own idea of its
// markup, so that a test can show that an unchanged form saves the same:
// - the input stream turns every CR LF, and every lone CR, into LF;
// - a <textarea>'s text runs to "</textarea" and loses one LF right after
//   its start tag; an input's text is its value attribute, and a text
//   input drops line breaks;
// - character references are decoded;
// - the submitted value has every line break as CR LF.
#ifndef BRISVANE_TESTS_SUPPORT_FORM_HTML_H_
#define BRISVANE_TESTS_SUPPORT_FORM_HTML_H_

#include <string>
#include <string_view>

namespace brisvane::testing {

// The value posted for the control `name` in `html`; "<no control>" when
// there is none. A character reference this decoder does not know fails
// the current test: a browser would have decoded it.
std::string SubmittedValue(const std::string& html, const std::string& name);

// Every line break (CR LF, lone CR, lone LF) as CR LF, as a form sends it.
std::string CrLfLineBreaks(std::string_view text);

// What is posted for `raw`, the markup of a text area's text (`text_area`)
// or of an attribute value.
std::string BrowserValue(const std::string& raw, bool text_area);

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_SUPPORT_FORM_HTML_H_
