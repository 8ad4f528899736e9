#pragma once

#include "contract/model_id.h"

// The field in which an SMS code is asked for and typed. Other keys are those of
// contract/account_form.h. The field has no clock: a count-down is the model's.
namespace contract::sms_code_input {

inline constexpr ModelId kModelId{217};

enum class Action {
  kRequestSms = 1,    // kPhone, kArea, kBusinessId; after a captcha also kTicket and kRandString.
  kChanged = 2,       // kContent, kField.
  kRequestVoice = 5,  // kPhone, kArea, kBusinessId.
};

enum class Property {
  kTitle = 300191,           // String.
  kPlaceholder = 300192,     // String.
  kRequestText = 300193,     // String.
  kRequestEnabled = 300194,  // Bool.
  kVoiceText = 300197,       // String.
  kVoiceShown = 300198,      // Bool.
};

enum class State {
  kCaptchaNeeded = 1,  // kUrl. Once it is solved, the field sends kRequestSms.
};

struct Contract {
  using Action = sms_code_input::Action;
  using Property = sms_code_input::Property;
  using State = sms_code_input::State;
};

inline constexpr char kBusinessId[] = "business_id";  // Business.

// What the code is for.
enum class Business {
  kGuestJoin = 1,
  kSignIn = 2,
  kBindPhone = 4,
  kGoogleRegister = 16,
  kLattixRegister = 18,
};

}  // namespace contract::sms_code_input
