#pragma once

#include "contract/model_id.h"

// The session with Lattix, the workplace application. This model has no view.
namespace contract::lattix {

inline constexpr ModelId kModelId{139};

enum class Action {
  kExchangeCode = 1,  // kAuthCode: Lattix's one-time code. Answered by kSessionKey.
  kSign = 2,          // kOpenUserId. Answered by kSignature.
};

enum class Property {
  kAppId = 370052,       // kAppIdKey.
  kUser = 370053,        // kUserId, kDesktopSessionKey.
  kSignature = 370054,   // kTimestamp (int), kNonce, kSignatureKey.
  kSessionKey = 370055,  // kSessionKeyKey.
};

struct Contract {
  using Action = lattix::Action;
  using Property = lattix::Property;
};

inline constexpr char kAuthCode[] = "auth_code";
inline constexpr char kOpenUserId[] = "open_userid";
inline constexpr char kAppIdKey[] = "lattix_appid";
inline constexpr char kUserId[] = "lattix_open_userid";
inline constexpr char kDesktopSessionKey[] = "lattix_session_key_desktop";
inline constexpr char kTimestamp[] = "timestamp";
inline constexpr char kNonce[] = "noncestr";
inline constexpr char kSignatureKey[] = "signature";
inline constexpr char kSessionKeyKey[] = "session_key";

}  // namespace contract::lattix
