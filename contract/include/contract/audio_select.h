#pragma once

#include "contract/model_id.h"

// The window in which the user chooses how his audio joins the meeting, and its three tabs. The
// page (page::kAudioSelect) is shown with {kSelectedTab, param::kParentFrame}.
namespace contract::audio_select {

inline constexpr ModelId kModelId{32};

enum class Action {
  kShown = 0,        // The "show" params of the window's first showing.
  kCloseWindow = 1,  // No argument: the close button. The window stays until kClose comes.
};

enum class Property {
  kSelectTab = 120032,  // Integer: the Tab to select.
  kClose = 120033,      // Any: the window closes.
  kTabs = 120034,       // Array of {kId: Tab}: the tabs that are offered; the others hide.
};

struct Contract {
  using Action = audio_select::Action;
  using Property = audio_select::Property;
};

// In the order of the window's tab buttons.
enum class Tab { kCallMe = 0, kDialIn = 1, kComputerAudio = 2 };

inline constexpr char kSelectedTab[] = "selected_tab_id";  // Integer: a Tab, in the show params.
inline constexpr char kId[] = "id";
// The caption of a tab, in the state data of each tab's model.
inline constexpr char kTitle[] = "title";

}  // namespace contract::audio_select

// The tab that joins the meeting's audio through the computer's microphone and speakers.
namespace contract::computer_audio {

inline constexpr ModelId kModelId{35};

enum class Action {
  kConnect = 0,  // No argument: the main button, whose caption says what it does.
  kSetting = 1,  // Bool: the check box under it is now on.
};

enum class Property {
  kSettingChecked = 120061,  // Bool: of the check box.
  kSettingText = 120062,     // String: of the check box.
  kDescription = 120064,     // String: an empty one centres the button.
  kRecommend = 120065,       // String.
  kButton = 120066,          // {kButtonTitle, kButtonStyle, kCheckHidden: bool}.
};

// The tab's caption comes in the data of kIdle and kConnected, as audio_select::kTitle.
enum class State { kIdle = 0, kConnected = 1 };

struct Contract {
  using Action = computer_audio::Action;
  using Property = computer_audio::Property;
  using State = computer_audio::State;
};

enum class ButtonStyle { kRed = 0, kGreen = 1 };

inline constexpr char kButtonTitle[] = "button_title";
inline constexpr char kButtonStyle[] = "button_style";  // Integer: ButtonStyle.
inline constexpr char kCheckHidden[] = "check_button_hidden";

}  // namespace contract::computer_audio

// The tab that tells how to dial in with a phone: the number of the chosen area, the meeting code
// and the user's own id.
namespace contract::dial_in {

inline constexpr ModelId kModelId{33};

enum class Action {
  kChooseArea = 0,  // Unsigned: the index of kAreaList now chosen; 0xFFFFFFFF for none.
};

enum class Property {
  kAreaPanelShown = 120039,  // Bool.
  kData = 120040,            // The texts below, kAreaList and kSelectIndex. Renames the tab.
  kNumber = 120041,          // String: the dial-in number of the chosen area.
};

struct Contract {
  using Action = dial_in::Action;
  using Property = dial_in::Property;
};

inline constexpr char kTabTitle[] = "tab_title";
inline constexpr char kDescription[] = "description";
inline constexpr char kRecommend[] = "recommend";
inline constexpr char kTitleArea[] = "title_area";
inline constexpr char kAreaList[] = "area_list";        // Array of strings, in the order shown.
inline constexpr char kSelectIndex[] = "select_index";  // Unsigned: the area chosen at first.
inline constexpr char kTitleNumber[] = "title_number";
inline constexpr char kTitleMeetingCode[] = "title_meeting_code";
inline constexpr char kMeetingCode[] = "formatted_meeting_code";
inline constexpr char kTitleId[] = "title_id";
inline constexpr char kUserId[] = "id";  // What the user keys in after the meeting code.

}  // namespace contract::dial_in

// The tab in which the meeting calls the user's phone. Its country code is chosen with the model
// of contract/country_search.h.
namespace contract::call_me {

inline constexpr ModelId kModelId{34};

enum class Action {
  // A call object: the call button, the call-again button or Enter in a number edit. With no
  // argument: the cancel button.
  kCall = 0,
  kBack = 1,   // No argument: from the result back to the number.
  kCheck = 2,  // A call object: the number edit was left.
};

enum class Property {
  kPhoneText = 120051,    // String: the number being called.
  kPrefill = 120055,      // {kPhoneNumber, kPrefillCountryCode (to show), kDialCountryCode}.
  kDescription = 120048,  // String.
  kRecommend = 120049,    // String.
};

// Each comes with call data: audio_select::kTitle, kButtonTitle, kButtonStyle, kErrorMessage,
// kShowPhoneNumber, kMainTitle, kSubTitle.
enum class State {
  kIdle = 0,       // The number and the call button.
  kRefused = 1,    // kErrorMessage under the number.
  kFailed = 2,     // Nobody answered, or the call failed: back or call again.
  kConnected = 3,  // The phone carries the user's audio: cancel hangs up.
  kDialling = 4,   // The request is on its way: the call button waits.
  kCalling = 5,    // The phone rings: cancel.
  kBadNumber = 6,  // kErrorMessage, and the number's line turns red.
};

struct Contract {
  using Action = call_me::Action;
  using Property = call_me::Property;
  using State = call_me::State;
};

// Of the cancel and call-again buttons.
enum class ButtonStyle { kMain = 0, kRed = 1, kGreen = 2 };

// The call object.
inline constexpr char kPhoneNumber[] = "phone_number";  // Digits only.
inline constexpr char kCountryCode[] = "country_code";  // To dial.
inline constexpr char kShownCountryCode[] = "country_code_for_show";
// In kPrefill, "country_code" is the code to show.
inline constexpr char kPrefillCountryCode[] = "country_code";
inline constexpr char kDialCountryCode[] = "dial_country_code";

inline constexpr char kButtonTitle[] = "button_title";
inline constexpr char kButtonStyle[] = "button_style";  // Integer: ButtonStyle.
inline constexpr char kErrorMessage[] = "error_msg";
inline constexpr char kShowPhoneNumber[] = "show_phone_number";
inline constexpr char kMainTitle[] = "state_main_title";
inline constexpr char kSubTitle[] = "state_sub_title";

}  // namespace contract::call_me
