#pragma once

#include "contract/model_id.h"

// The identity check: contract::page::kProfileAuthentication. The user confirms by the account's
// phone number, after a captcha, before a change of the account goes on. The page the model then
// opens in its name comes with the captcha's kTicket and kRandString and kBusinessId, and lies in
// the page's navigation bar contract::navigation_bar::kModifyPassword.
namespace contract::profile_authentication {

inline constexpr ModelId kModelId{56};

enum class Action {
  kShown = 0,    // The page's params.
  kConfirm = 1,  // {kTicket, kRandString}, empty until a captcha has passed; then also {kEmail}.
};

enum class Property {
  kTexts = 300243,  // kPhone, kTitle, kText, kButtonTitle, kWindowTitle.
};

enum class State {
  kClosed = 1,
  kCaptcha = 2,  // {kCaptchaUrl}, or nothing for the captcha page's own.
};

struct Contract {
  using Action = profile_authentication::Action;
  using Property = profile_authentication::Property;
  using State = profile_authentication::State;
};

inline constexpr char kPhone[] = "phone";
inline constexpr char kTitle[] = "title";
inline constexpr char kText[] = "text";
inline constexpr char kButtonTitle[] = "button_title";
inline constexpr char kWindowTitle[] = "wnd_title";

inline constexpr char kTicket[] = "ticket";
inline constexpr char kRandString[] = "rand_string";
inline constexpr char kEmail[] = "email";
inline constexpr char kCaptchaUrl[] = "l";
inline constexpr char kBusinessId[] = "business_id";
inline constexpr int kIdentityCheck = 3;  // Of kBusinessId.

}  // namespace contract::profile_authentication
