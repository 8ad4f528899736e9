#pragma once

#include "contract/model_id.h"

// page::kBindPhone, which adds a phone number to an account. Other keys are those of
// contract/account_form.h; kArea in the params presets the country code.
namespace contract::bind_phone {

inline constexpr ModelId kModelId{218};

// The three requests carry the page's params, with kPhone, kSmsCode and kArea.
enum class Action {
  kBind = 0,
  kBindForGoogle = 1,
  kBindForLattix = 3,
  kFieldChanged = 4,  // kContent, kField.
};

// Strings, unless noted.
enum class Property {
  kTitle = 300293,
  kSubtitle = 300294,
  kBindText = 300295,
  kBindEnabled = 300296,  // Bool.
  kTips = 300297,         // Leads up to the two links.
  kServicesText = 300298,
  kPoliciesText = 300299,
  kAndText = 300300,
  kServicesUrl = 300301,
  kPoliciesUrl = 300302,
};

struct Contract {
  using Action = bind_phone::Action;
  using Property = bind_phone::Property;
};

// An optional param. Its two known values choose the request and the business of the SMS code.
inline constexpr char kFromPage[] = "from_page";
inline constexpr char kGoogleRegister[] = "google_register";
inline constexpr char kLattixRegister[] = "lattix_register";  // Also hides the subtitle.

}  // namespace contract::bind_phone
