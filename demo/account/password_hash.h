#pragma once

#include <string>
#include <string_view>

namespace demo {

// Base64 of a random salt followed by the password's PBKDF2 key; empty on failure.
std::string HashPassword(std::string_view password);
bool MatchesPasswordHash(std::string_view password, std::string_view hash);

}  // namespace demo
