#pragma once

#include "contract/country_search.h"
#include "contract/model_id.h"

// The phone tab of the invite window: the meeting calls somebody's phone.
namespace contract::phone_invite {

inline constexpr ModelId kModelId{26};

enum class Action {
  kInvite = 1,  // {kNickname, kShowCountryCode, kCountryCode, kPhoneNumber}: place the call.
  kCheck = 3,   // {kPhoneNumber, kCountryCode}: the number field was left.
};

enum class Property {
  kTexts = 50023,  // {country_search::kErrorText, kCodeHint, kNumberHint, and the keys below}.
};

enum class State {
  kRefused = 1,      // {kErrorType, kErrorMessage}: the call was not placed.
  kInvited = 2,      // The call is placed: the fields are emptied.
  kCallStatus = 3,   // What the callee's phone does. The tab shows no such card.
  kBusy = 4,         // The button waits.
  kNumberError = 5,  // {kErrorMessage}: about the number, or empty when it is good.
  kReady = 6,        // The button may be pressed again.
};

struct Contract {
  using Action = phone_invite::Action;
  using Property = phone_invite::Property;
  using State = phone_invite::State;
};

// Which field kRefused is about.
enum class ErrorType { kNickname = 1, kPhoneNumber = 2 };

inline constexpr char kNickname[] = "nickname";
inline constexpr char kShowCountryCode[] = "show_country_code";
inline constexpr char kCountryCode[] = "country_code";  // To dial, as the country search has it.
inline constexpr char kPhoneNumber[] = "phone_number";
inline constexpr char kErrorType[] = "error_type";  // ErrorType.
inline constexpr char kErrorMessage[] = "error_msg";

using country_search::kCodeHint;
using country_search::kErrorText;
using country_search::kNumberHint;
inline constexpr char kNicknameTitle[] = "pstn_dial_nickname_title";
inline constexpr char kNicknameHint[] = "pstn_dial_nickname_text_hint";
inline constexpr char kContactsButton[] = "pstn_dial_contact_book_text";

}  // namespace contract::phone_invite
