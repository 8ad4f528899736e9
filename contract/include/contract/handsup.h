#pragma once

#include "contract/model_id.h"

// Raised hands: page::kHandsup, and the toolbar's badge that opens it. Each has a model object of
// its own; the badge sends nothing, and follows only kHands and kInfo.
namespace contract::handsup {

inline constexpr ModelId kModelId{24};

enum class Action {
  kAgree = 1,   // kUserId.
  kReject = 2,  // kUserId.
  kRejectAll = 3,
};

enum class Property {
  kHands = 170164,  // Array of kUserId, kNickname and avatar data. It shows with the next kInfo.
  kInfo = 170165,   // kHost.
  kClose = 170166,  // Command.
  kTitle = 170167,  // String.
  kRejectAllShown = 170168,  // Bool.
  kEmptyText = 170169,       // String: stands in for an empty list.
};

enum class State {
  kTexts = 1,  // kAgreeText, kRejectText and kRejectAllText.
};

inline constexpr char kUserId[] = "user_id";
inline constexpr char kNickname[] = "nickname";  // When empty, kUserId is shown.
inline constexpr char kHost[] = "host";          // Bool: nobody else is shown any hands.
inline constexpr char kAgreeText[] = "agree_btn_text";
inline constexpr char kRejectText[] = "reject_btn_text";
inline constexpr char kRejectAllText[] = "reject_all_btn_text";

// The params of the badge's "show": where the pointer is, in device pixels.
inline constexpr char kPointerX[] = "px";
inline constexpr char kPointerY[] = "py";

struct Contract {
  using Action = handsup::Action;
  using Property = handsup::Property;
  using State = handsup::State;
};

}  // namespace contract::handsup
