#pragma once

#include "contract/model_id.h"

// The identity cards: page::kSelectAccount while signing in, and page::kSwitchLogin afterwards.
// Both models belong to the sign-in runtime.
namespace contract::select_identity {

inline constexpr ModelId kModelId{12};
inline constexpr ModelId kSwitchModelId{14};

enum class Action {
  kConfirm = 1,  // The page's params, with kType and, for a corporate identity, kCorpId.
};

enum class Property {
  kTitle = 300157,           // String.
  kSubtitle = 300158,        // String.
  kConfirmText = 300160,     // String.
  kConfirmEnabled = 300162,  // Bool.
};

struct Contract {
  using Action = select_identity::Action;
  using Property = select_identity::Property;
};

// In the page's params: an array of identities, one for each card.
inline constexpr char kIdentities[] = "corp_detail";

// In an identity. Strings, unless noted; a personal card shows only the title.
inline constexpr char kType[] = "identity_type";  // Type. Any other value is corporate too.
inline constexpr char kCorpId[] = "corp_id";
inline constexpr char kTitle[] = "corp_title";
inline constexpr char kDescription[] = "corp_desc";
inline constexpr char kLogo[] = "corp_icon";   // An address for contract/image.h.
inline constexpr char kEdition[] = "pay_tag";  // Edition.
inline constexpr char kEditionName[] = "pay_tag_name";
inline constexpr char kEditionIcon[] = "pay_tag_url";     // Optional; an address like kLogo.
inline constexpr char kStatus[] = "account_status_desc";  // Optional.
inline constexpr char kIsRecommended[] = "is_recommend";  // Bool: preselected when switching.

enum class Type { kPersonal = 1, kCorporate = 2 };

enum class Edition { kEnterprise = 2, kTeam = 11, kFree = 15 };

}  // namespace contract::select_identity
