#pragma once

#include <string>
#include <string_view>

namespace util {

// 32 lower-case hexadecimal digits, for identifiers and never for security. Empty when the system
// offers no MD5.
std::string Md5Hex(std::string_view bytes);

// Two lower-case digits for each byte.
std::string HexEncode(std::string_view bytes);

}  // namespace util
