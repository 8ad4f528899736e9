#pragma once

#include <string_view>

#include "framework/variant.h"

namespace demo {

// The request of contract/scheme_launch.h for a launch URL. The demo knows two kinds,
//
//   orvane://page/inmeeting?meeting_code=123456789
//   orvane://auth/sso?sso_auth_code=...
//
// with the query percent-encoded or not. Any other goes to the meeting page with an empty
// "meeting_code", which answers it as it answers an unknown code.
framework::Variant ParseLaunchUrl(std::string_view url);

// Whether the request holds a code that was read from its URL.
bool HasLaunchCode(const framework::Variant& request);

}  // namespace demo
