#pragma once

#include <string>
#include <string_view>

namespace demo {

// A secret as DPAPI keeps it for the Windows user, in hexadecimal, so that it can be saved beside
// what is not secret. Empty for an empty secret or when DPAPI refuses.
std::string Protect(const std::string& secret);
// Empty when it cannot be read, as under another Windows user.
std::string Unprotect(std::string_view hex);

}  // namespace demo
