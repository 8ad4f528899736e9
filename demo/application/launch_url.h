#pragma once

#include <string_view>

#include "framework/variant.h"

namespace demo {

// The request of contract/scheme_launch.h for a launch URL. The demo knows two kinds,
//
//   orvane://page/inmeeting?meeting_code=123456789
//   orvane://auth/sso?sso_auth_code=...
//
// and answers any other with "scheme" false.
framework::Variant ParseLaunchUrl(std::string_view url);

}  // namespace demo
