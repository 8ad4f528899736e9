#pragma once

#include <optional>
#include <string>
#include <string_view>

// What an authorisation page hands back in the URL that it ends on. Nothing is percent-decoded.
struct Authorization {
  std::string code;
  std::string state;
  std::string error;

  bool operator==(const Authorization&) const = default;
};

// "https://", the service's web host and "/".
std::string GetRedirectPrefix();

// The value of the first parameter of exactly that name, in the query or the fragment.
std::string GetUrlParameter(std::string_view url, std::string_view name);

// Nothing unless `url` begins with the prefix and has one of the three values.
std::optional<Authorization> ParseLandingUrl(std::string_view url, std::string_view prefix);
