#pragma once

#include "contract/model_id.h"

// The window that takes the code of a meeting room's device, to cast the screen to it.
namespace contract::cast_input {

inline constexpr ModelId kModelId{162};

enum class Action {
  kSenderLaunched = 179,  // Bool: the cast sender was started.
  kCast = 180,            // kCastCode; from the password dialog also kCastPassword.
  kCodeChanged = 183,     // kEditedCode.
  kMore = 184,
  kPasswordChanged = 185,  // kEditedPassword.
  kCancelPassword = 186,
};

enum class Property {
  kLaunchSender = 118,     // No payload. Answered with Action::kSenderLaunched.
  kLoading = 119,          // kIsLoading.
  kOpenPage = 120,         // kScheme, kMeetingItem and kSelfInfo.
  kCastEnabled = 122,      // kIsEnabled.
  kTexts = 123,            // kHeading to kWindowTitle.
  kPasswordDialog = 124,   // kDialogVisible to kDialogPositiveEnabled; see password_dialog.h.
  kPasswordPattern = 125,  // kPattern.
};

struct Contract {
  using Action = cast_input::Action;
  using Property = cast_input::Property;
};

// This page's objects have integer keys.
enum class Key {
  kIsLoading = 128,
  kScheme = 132,
  kMeetingItem = 133,
  kIsEnabled = 142,
  kHeading = 147,
  kPlaceholder = 148,
  kPositiveText = 149,
  kNegativeText = 150,
  kMoreToolTip = 151,
  kMoreShown = 152,
  kWindowTitle = 153,
  kDialogVisible = 157,
  kDialogTitle = 158,
  kDialogHint = 159,
  kDialogPositiveText = 160,
  kDialogNegativeText = 161,
  kDialogError = 162,
  kDialogErrorVisible = 163,
  kDialogNegativeEnabled = 164,
  kDialogPositiveEnabled = 165,
  kPattern = 171,
  kCastCode = 189,
  kCastPassword = 190,
  kEditedCode = 200,
  kEditedPassword = 207,
};

inline constexpr char kSelfInfo[] = "self_info";  // Holds kNickname.
inline constexpr char kNickname[] = "nickname";

}  // namespace contract::cast_input
