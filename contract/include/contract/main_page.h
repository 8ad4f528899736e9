#pragma once

#include "contract/model_id.h"

// page::kMain: what the main window shows while somebody is signed in. It holds the home page
// (contract/home.h), whose head and network bars this model serves.
namespace contract::main_page {

inline constexpr ModelId kModelId{8};

enum class Action {
  kLogout = 1,
  kShown = 5,  // The params of "show".
  kUserNameClicked = 6,
  kAvatarClicked = 8,  // The home page has opened the profile card already.
  kActivated = 12,
  kSettingsClicked = 13,
};

enum class Property {
  kAccountChanged = 340025,    // Passed on to the home page, which has no use for it.
  kUserName = 340026,          // kNickName, kNickNameColor, kNickNameClickable.
  kProfileChanged = 340027,    // Like kAccountChanged.
  kNetworkBreak = 340030,      // kShow, kMessage.
  kNetworkReconnect = 340031,  // kShow, kMessage.
  kSettingsToolTip = 340038,   // String.
};

enum class State {
  kAuthChanged = 100,  // kAuthState. kSignedIn brings the home page back after "logout".
  kCloseMeeting = 101,
};

struct Contract {
  using Action = main_page::Action;
  using Property = main_page::Property;
  using State = main_page::State;
};

enum class AuthState { kSignedIn = 2 };

inline constexpr char kAuthState[] = "auth_state";
inline constexpr char kNickName[] = "nick_name";
inline constexpr char kNickNameColor[] = "nick_name_color";          // "#RRGGBB"; white by default.
inline constexpr char kNickNameClickable[] = "nick_name_can_click";  // Bool.
inline constexpr char kShow[] = "show";                              // Bool.
inline constexpr char kMessage[] = "message";

// Command: restores the window, and joins with the params if their kIsLink is true. "hide" joins
// when they have that key at all.
inline constexpr char kSchemeCommand[] = "scheme";
inline constexpr char kIsLink[] = "scheme";
// Command: sends kLogout, empties the home page and closes the join window.
inline constexpr char kLogoutCommand[] = "logout";
// Query. Pointer: the main window's HWND.
inline constexpr char kWindowHandleQuery[] = "get_window_handle";

}  // namespace contract::main_page
