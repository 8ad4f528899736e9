#pragma once

#include "contract/model_id.h"

// The identity verification window: contract::page::kIdentityVerification. The user scans its
// picture with the Ruvion app. It is the model that closes the page.
namespace contract::identity_verification {

inline constexpr ModelId kModelId{133};

enum class Action {
  kFinish = 540039,  // The complete button, or the window's close button.
  kRefresh = 540040,
};

enum class Property {
  kTexts = 370010,  // Object: Text.
  kTitle = 370011,  // String: the window's.
};

enum class Text {
  kInstruction = 540013,
  kInstructionTips = 540014,
  kCompleteButton = 540015,
  kComplete = 540016,
  kExpired = 540017,
  kFailed = 540018,
  kFailedPlease = 540019,
  kFailedRefresh = 540020,
  kTryAgain = 540021,  // Also the button of an expired code.
};

// The data of every state holds these as bools; one that is missing is off.
enum class Shown {
  kWaiting = 540025,
  kImage = 540026,
  kInstructions = 540027,
  kComplete = 540028,
  kCompleteButton = 540029,
  kExpiredPanel = 540030,
  kExpiredContent = 540031,
  kFailedPanel = 540032,
};

// The model may have further states.
enum class State {
  kPlain = 0,       // Only what the data shows.
  kImageReady = 3,  // kPath.
};

struct Contract {
  using Action = identity_verification::Action;
  using Property = identity_verification::Property;
  using State = identity_verification::State;
};

inline constexpr char kPath[] = "path";  // The picture's file.

}  // namespace contract::identity_verification
