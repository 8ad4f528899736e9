#pragma once

#include "contract/model_id.h"

// The session with Lattix, the workplace application. This model has no view.
namespace contract::lattix {

inline constexpr ModelId kModelId{139};

enum class Action {
  kExchangeCode = 1,  // "auth_code": Lattix's one-time code. Answered by kSessionKey.
  kSign = 2,          // "open_userid". Answered by kSignature.
};

enum class Property {
  kAppId = 370052,       // "lattix_appid".
  kUser = 370053,        // "lattix_open_userid", "lattix_session_key_desktop".
  kSignature = 370054,   // "timestamp" (int), "noncestr", "signature".
  kSessionKey = 370055,  // "session_key".
};

}  // namespace contract::lattix
