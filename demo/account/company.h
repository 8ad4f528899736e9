// What the demo accepts for single sign-on, for binding and as a private deployment.
// docs/architecture.md lists these.
#pragma once

#include <string>
#include <string_view>

#include "demo/meeting/observable.h"

namespace demo {

inline constexpr char kCompanyDomain[] = "harborline";
inline constexpr char kCompanyMailSuffix[] = "@harborline.example";
// Has no phone number yet, and is asked to bind one.
inline constexpr char kNewColleagueMail[] = "new@harborline.example";
inline constexpr char kCompanyServer[] = "meet.harborline.example";

// The authorisation code of a Ruvion account that is linked to no account yet.
inline constexpr char kNewRuvionAuthCode[] = "new-ruvion";

// The launch URL that turns the start page into that of a private deployment, until the next start.
inline constexpr char kPrivateDeploymentUrl[] = "orvane://config/private";

// An object of the world.
struct Deployment {
  Observable<bool> is_private{false};
};

// A domain or an address as it is compared: in lower case, and without blanks around it.
std::string NormalizeAddress(std::string_view typed);

}  // namespace demo
