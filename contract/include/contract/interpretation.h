#pragma once

#include "contract/model_id.h"

// Simultaneous interpretation: the listener's button and menu, and the interpreter's switch.
namespace contract::interpretation {

inline constexpr ModelId kMenuModelId{118};
inline constexpr ModelId kIconModelId{119};
inline constexpr ModelId kSwitchModelId{120};
inline constexpr ModelId kSetupModelId{121};
inline constexpr ModelId kLanguageListModelId{122};
inline constexpr ModelId kMemberQueryModelId{123};

// The listener's menu of channels.
enum class MenuAction {
  kChoose = 0,  // {kId}.
};
enum class MenuProperty {
  kRows = 170175,  // Array of {toolbar_menu::kRowType, toolbar_menu::kText, kId, kChecked}.
};
struct MenuContract {
  using Action = MenuAction;
  using Property = MenuProperty;
};

// The toolbar's button.
enum class IconProperty {
  kIcon = 170176,  // {kTitle, kEnabled: bool, kColorful: bool}.
};
struct IconContract {
  using Property = IconProperty;
};

// The interpreter's switch.
enum class SwitchAction {
  kSpeakSwitchClick = 2,  // {kSelectedIndex}.
};
enum class SwitchProperty {
  kSpeakSwitch = 170177,  // {kVisible: bool, kSelectedIndex, kLanguages: the two languages}.
};
struct SwitchContract {
  using Action = SwitchAction;
  using Property = SwitchProperty;
};

// The languages that a pair of an interpreter can name. A language is {kIdentifier, kLanguage,
// kName}.
enum class LanguageListProperty {
  kLanguageList = 170178,  // Array of languages, in the order shown.
};
struct LanguageListContract {
  using Property = LanguageListProperty;
};

// The members whose name holds what the host types into an interpreter's name field.
enum class MemberQueryAction {
  kInput = 6,         // {kWords}. Answered by kMembers inside the call.
  kCheckSupport = 8,  // {kUserInfo: a member or null, kRequestId}. Answered by
                      // SetupProperty::kMemberCheckError.
};
enum class MemberQueryProperty {
  kMembers = 170179,  // Array of members: {kNickname, kAppUid} and their avatar data.
};
struct MemberQueryContract {
  using Action = MemberQueryAction;
  using Property = MemberQueryProperty;
};

// The host's window in which interpreters are listed, and interpretation started and stopped.
// An interpreter entry is {kType, kUserInfo, kPhoneNumber, kPhoneArea, kNotInMeetingTitle,
// kEnable, kLanguageList: [from, to] languages, kError}.
enum class SetupAction {
  kStart = 3,   // The array of interpreter entries.
  kStop = 4,    // No argument.
  kUpdate = 5,  // The array of interpreter entries.
};
enum class SetupProperty {
  kManageData = 170180,        // {kStatus: Status, kMemberList: entries}. Replaces the rows.
  kManageError = 170181,       // {kMemberList: the entries, with kError where one failed}.
  kMemberCheckError = 170183,  // {kRequestId, kErrorCode, kErrorMessage}.
};
enum class SetupState {
  kClose = 4,  // The window closes.
};
struct SetupContract {
  using Action = SetupAction;
  using Property = SetupProperty;
  using State = SetupState;
};

enum class Status { kNotStarted = 0, kStarted = 1, kStopped = 2 };
// Bits of kErrorCode in a manage error.
enum ErrorBit : int64_t { kMemberError = 1, kFromLanguageError = 2, kToLanguageError = 4 };

// The type of row that stands in for toolbar_menu::kContent here.
inline constexpr char kCheck[] = "check";

inline constexpr char kId[] = "id";
inline constexpr char kChecked[] = "checked";
inline constexpr char kSelectedIndex[] = "selected_index";  // 0 is left, all else right.
inline constexpr char kTitle[] = "title";
inline constexpr char kEnabled[] = "enable";
inline constexpr char kColorful[] = "colorful";
inline constexpr char kVisible[] = "visible";
inline constexpr char kLanguages[] = "list";

inline constexpr char kIdentifier[] = "identifier";  // 64-bit integer.
inline constexpr char kLanguage[] = "language";      // A code such as "en".
inline constexpr char kName[] = "name";              // As shown.
inline constexpr char kIndex[] = "index";

inline constexpr char kWords[] = "words";
inline constexpr char kNickname[] = "nickname";
inline constexpr char kAppUid[] = "app_uid";  // Non-empty for a member who was identified.
inline constexpr char kUserInfo[] = "user_info";
inline constexpr char kRequestId[] = "request_id";
inline constexpr char kStatus[] = "meeting_simultaneous_status";
inline constexpr char kMemberList[] = "member_list";
inline constexpr char kType[] = "type";  // kTypePhone or kTypeMember.
inline constexpr char kTypePhone[] = "phone";
inline constexpr char kTypeMember[] = "nickname";
inline constexpr char kPhoneNumber[] = "phone_no";
inline constexpr char kPhoneArea[] = "phone_area";
inline constexpr char kNotInMeetingTitle[] = "not_in_meeting_title";
inline constexpr char kEnable[] = "enable";  // Bool: the row may be changed.
inline constexpr char kLanguageList[] = "language_list";
inline constexpr char kError[] = "error";  // {kErrorCode, kErrorMessage}.
inline constexpr char kErrorCode[] = "error_code";
inline constexpr char kErrorMessage[] = "error_msg";

}  // namespace contract::interpretation
