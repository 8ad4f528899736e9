#pragma once

#include "contract/model_id.h"

// page::kSetPassword, on which a new user chooses a password and a nickname. Its model belongs to
// the sign-in runtime. Other keys are those of contract/account_form.h.
namespace contract::password_setting {

inline constexpr ModelId kModelId{4};

enum class Action {
  // The page's params, with kPassword and kName; their kAuthCode, if any, also as kSmsCode.
  kConfirm = 1,
  kFieldChanged = 2,  // kContent, kField.
  kActivated = 3,     // kFrom: kFromThisPage.
};

// Strings, unless noted.
enum class Property {
  kPasswordTitle = 300105,
  kConfirmText = 300106,
  kConfirmEnabled = 300107,  // Bool.
  kTips = 300108,            // Leads up to the two links.
  kServicesText = 300109,
  kPoliciesText = 300110,
  kAndText = 300111,
  kServicesUrl = 300112,
  kPoliciesUrl = 300113,
  kNickname = 300115,  // Replaces what the user has typed.
  kNicknamePlaceholder = 300116,
  kNicknamePrompt = 300117,  // What is wrong with the nickname.
  kNicknameTitle = 300120,
};

struct Contract {
  using Action = password_setting::Action;
  using Property = password_setting::Property;
};

inline constexpr char kName[] = "name";
inline constexpr char kAuthCode[] = "auth_code";
inline constexpr char kFrom[] = "from";
inline constexpr int kFromThisPage = 1;

}  // namespace contract::password_setting
