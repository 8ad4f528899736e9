#pragma once

#include "contract/model_id.h"

// The window that shows another app's authorisation page. The page ends by going to the service's
// web host (contract/browser.h) with "code", "state" or "error" in its URL.
namespace contract::qr_code {

// Of the sign-in runtime. It only hears how the window fares; the result goes to whoever opened it.
inline constexpr ModelId kModelId{10};

enum class Action {
  kOpened = 0,   // String: "ruvion" or "lattix".
  kLoading = 1,  // The same at first; nothing for a reload.
  kLoaded = 2,
  kLoadFailed = 3,
  kAuthorized = 4,
  kCancelled = 5,
  kGivenUp = 6,  // After three reloads.
};

struct Contract {
  using Action = qr_code::Action;
};

enum class AppType {
  kUnspecified = -1,
  kRuvion = 1,
  kLattix = 2,
};

// The result. Its three strings are not percent-decoded.
inline constexpr char kAuthCode[] = "auth_code";
inline constexpr char kState[] = "state";
inline constexpr char kErrorCode[] = "error_code";
inline constexpr char kAppType[] = "app_type";

}  // namespace contract::qr_code
