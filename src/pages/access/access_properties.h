// The page properties the access pages' own code reaches by name; each
// page's row lists those it uses, and the class table checks them.
#ifndef BRISVANE_PAGES_ACCESS_ACCESS_PROPERTIES_H_
#define BRISVANE_PAGES_ACCESS_ACCESS_PROPERTIES_H_

#include <string_view>

namespace brisvane::access {

inline constexpr std::string_view kId = "id";
inline constexpr std::string_view kPassword = "password";
inline constexpr std::string_view kUsername = "username";
inline constexpr std::string_view kVerifyId = "verifyid";

}  // namespace brisvane::access

#endif  // BRISVANE_PAGES_ACCESS_ACCESS_PROPERTIES_H_
