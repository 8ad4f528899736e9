#pragma once

#include "contract/model_id.h"

// page::kGuide: the start page, shown while nobody is signed in. Its model belongs to the sign-in
// runtime.
namespace contract::guide {

inline constexpr ModelId kModelId{8};

enum class Action {
  kJoin = 1,
  kSignInOrRegister = 2,
  kRuvionAuthorized = 3,  // kAuthCode, the same again as kCode, and kState.
  kRuvionFailed = 4,      // Failure::kCancelled.
  kLattixAuthorized = 5,  // kAuthCode, which is not empty, and kState.
  kLattixFailed = 6,      // A Failure.
  kSignInWithGoogle = 8,
  kSsoAuthorized = 10,  // kAuthCode.
  kSignInWithSso = 11,
  kSignInWithRuvion = 12,
  kSignInWithLattix = 13,
  kCancelSignIn = 14,
  kOpenSettings = 15,
};

// Strings, unless they say otherwise.
enum class Property {
  kJoinText = 340047,
  kSignInText = 340049,
  kRuvionText = 340050,
  kLattixText = 340051,
  kGoogleText = 340052,
  kSsoText = 340053,
  kOpenQrCode = 340055,  // Command: kUrl, kAppType, kScanTitle. Returns when the window has closed.
  kCancelText = 340057,
  kProgressText = 340058,
  kLogo = 340059,  // "res:app...".
  kWindowTitle = 340061,
  kPrivateDeployment = 340062,  // Bool: true opens that start page in place of this one.
  kOverseas = 340065,           // Bool: true offers the overseas ways to sign in, for good.
  kSsoShown = 340066,           // Bool.
  kSettingsToolTip = 340068,
};

// Any other state is like kIdle.
enum class State {
  kIdle = 1,
  kSigningIn = 2,  // A progress page with a cancel button replaces the start page.
};

struct Contract {
  using Action = guide::Action;
  using Property = guide::Property;
  using State = guide::State;
};

// Who vouches for the user.
enum class AppType { kRuvion = 1, kLattix = 2, kSso = 3 };

enum class Failure { kCancelled = 2, kAppNotInstalled = 5, kUserNotInRange = 6 };

inline constexpr char kUrl[] = "url";
inline constexpr char kAppType[] = "app_type";
inline constexpr char kScanTitle[] = "scan_view_title";
inline constexpr char kAuthCode[] = "auth_code";
inline constexpr char kCode[] = "code";
inline constexpr char kState[] = "state";

// In the params of the command scheme_launch::kSsoLogin, which finishes a single sign-on.
inline constexpr char kSsoAuthCode[] = "sso_auth_code";

}  // namespace contract::guide
