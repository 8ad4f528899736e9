#pragma once

#include "contract/model_id.h"

// page::kGuestCheckPhone, on which a guest confirms a phone number before joining.
//
// Its model belongs to the sign-in runtime, but the page hears navigation events on the
// application's router: kPopAllAndClose for navigation_bar::kJoin closes the join window, kPopAll
// empties the bar, and any other flag pops the page. In a window of its own, each only hides that.
namespace contract::guest_check_phone {

inline constexpr ModelId kModelId{9};

enum class Action {
  kSignInInstead = 480028,
  kCheck = 480029,         // The page's params, with Key::kArea, Key::kPhone and Key::kSmsCode.
  kAfterCheck = 480030,    // Follows kCheck at once, with the same value.
  kFieldChanged = 480031,  // Key::kContent, Key::kField.
};

// Strings, unless noted.
enum class Property {
  kTitle = 480010,
  kCheckText = 480011,
  kCheckEnabled = 480012,  // Bool.
  kTips = 480013,          // Leads up to the two links.
  kServicesText = 480014,
  kPoliciesText = 480015,
  kAndText = 480016,
  kServicesUrl = 480017,
  kPoliciesUrl = 480018,
  kSignInText = 480020,
  kWindowTitle = 480021,  // Of whichever window holds the page.
};

struct Contract {
  using Action = guest_check_phone::Action;
  using Property = guest_check_phone::Property;
};

// The keys that the page adds to its actions are integers.
enum class Key {
  kArea = 480034,
  kPhone = 480035,
  kSmsCode = 480036,
  kField = 480040,  // account_form::Field::kPhone or kSmsCode.
  kContent = 480041,
};

// In the params of every command: page::kInMeeting gives the page a window of its own, and
// page::kJoin asks for a guest's kind of SMS code. account_form::kPhone presets the number.
inline constexpr char kFromScheme[] = "from_scheme";

}  // namespace contract::guest_check_phone
