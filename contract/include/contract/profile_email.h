#pragma once

#include "contract/model_id.h"

// The page on which the user binds an e-mail address to the account, or replaces it:
// contract::page::kProfileEmail. It answers contract::profile::kWindowHandleQuery and
// contract::query::kWindow.
namespace contract::profile_email {

inline constexpr ModelId kModelId{55};

enum class Action {
  kShown = 0,        // The params of the "show" that made the page.
  kInput = 1,        // {kEmail} and, once the user has saved, {kCode}: after every change.
  kRequestCode = 2,  // {kEmail, kTicket, kRandString}; the last two empty until a captcha passed.
  kSave = 3,         // {kEmail, kCode}.
};

enum class Property {
  kTexts = 300256,           // kHeaderTitle, kEmailTitle, kCurrentEmail, kEmailHint, kCodeTitle,
                             // kCodeHint, kCodeButton, kSaveButton.
  kCountdownState = 300257,  // Int: 0 ends the count-down.
  kCountdownText = 300258,   // String: the code button's text while it counts down.
  kEmailValid = 300259,      // Bool: the address is acceptable.
  kWindowTitle = 300260,     // String.
};

enum class State {
  kClosed = 1,
  kCaptcha = 2,  // {kCaptchaUrl}.
};

struct Contract {
  using Action = profile_email::Action;
  using Property = profile_email::Property;
  using State = profile_email::State;
};

inline constexpr char kEmail[] = "email";
inline constexpr char kCode[] = "code";
inline constexpr char kTicket[] = "ticket";
inline constexpr char kRandString[] = "rand_string";
inline constexpr char kCaptchaUrl[] = "l";

inline constexpr char kHeaderTitle[] = "header_title";
inline constexpr char kEmailTitle[] = "email_title";
inline constexpr char kCurrentEmail[] = "email";  // {kTitle}: the address bound now.
inline constexpr char kEmailHint[] = "email_gray_tips";
inline constexpr char kCodeTitle[] = "code_title";
inline constexpr char kCodeHint[] = "code_gray_tips";
inline constexpr char kCodeButton[] = "code_button";  // {kTitle}.
inline constexpr char kSaveButton[] = "save_button";  // {kTitle}.
inline constexpr char kTitle[] = "title";

}  // namespace contract::profile_email
