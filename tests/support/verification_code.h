// Reading back the code a verification image shows, as a person would.
#ifndef BRISVANE_TESTS_SUPPORT_VERIFICATION_CODE_H_
#define BRISVANE_TESTS_SUPPORT_VERIFICATION_CODE_H_

#include <string>

namespace brisvane::testing {

// The four digits a verification image shows, found by matching its pixel
// rows against the glyphs of body.Fix; "" when a position matches no glyph.
std::string ReadCode(const std::string& bitmap, const std::string& glyphs);

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_SUPPORT_VERIFICATION_CODE_H_
