#pragma once

#include "contract/model_id.h"

// The invite window (page::kInvite) and its tabs. The window is opened with "show" and the
// meeting's data: kMeetingId, kMeetingCode, kFormattedCode, kMeetingItem, param::kFromWhere and,
// optionally, kChildViewPage. The phone tab is contract::phone_invite.
namespace contract::invite {

inline constexpr ModelId kModelId{65};

enum class Action {
  kShown = 0,  // The params of the "show" that made the window.
};

enum class Property {
  kTabs = 50009,        // Array of {kId: Tab, kTitle}: the tabs shown, and their titles.
  kTabsShown = 50010,   // Bool: the tab strip shows.
  kPanelTitle = 50011,  // String: the window's title.
};

struct Contract {
  using Action = invite::Action;
  using Property = invite::Property;
};

// The tabs, in the order of the window's tab strip.
enum class Tab { kQrCode = 0, kCopy = 1, kPhone = 2, kSip = 3 };

inline constexpr char kId[] = "id";
inline constexpr char kTitle[] = "title";

// The "show" params.
inline constexpr char kChildViewPage[] = "child_view_page";  // One of the pages below.
inline constexpr char kCopyPage[] = "copy_invite";
inline constexpr char kPhonePage[] = "pstn_invite";
inline constexpr char kSipPage[] = "sip_invite";
inline constexpr char kShareViewTitle[] = "share_view_title";  // The title; the tabs hide.
inline constexpr char kMeetingShareTitle[] = "meeting_share_title";
inline constexpr char kFormattedCode[] = "formatted_meeting_code";
inline constexpr char kMeetingItem[] = "meeting_item";  // Object, with kFormattedCode.
inline constexpr char kMeetingCode[] = "meeting_code";
inline constexpr char kMeetingId[] = "meeting_id";  // Uint64.
inline constexpr char kPmiCode[] = "pmi_code";
// The param::kFromWhere of a window that the router opened.
inline constexpr char kFromRouter[] = "router";

}  // namespace contract::invite

// The copy tab: the invitation's text, to copy, and the meeting to add to the calendar.
namespace contract::copy_invite {

inline constexpr ModelId kModelId{18};

enum class Action {
  kAddToCalendar = 1,  // {kMeetingItem: the last Property::kMeetingItem, kType: kCalendarType}.
  kRequest = 2,        // {kMeetingId} from home, {kMeetingItem} from elsewhere, or {}.
  kCopied = 3,         // None: the text is on the clipboard.
};

enum class Property {
  kMeetingItem = 50041,   // Object: the meeting, for kAddToCalendar.
  kText = 50042,          // String: the invitation.
  kCalendarFile = 50046,  // {kIcsFilePath}: a calendar file to open.
};

struct Contract {
  using Action = copy_invite::Action;
  using Property = copy_invite::Property;
};

inline constexpr char kMeetingId[] = "meeting_id";
inline constexpr char kMeetingItem[] = "meeting_item";
inline constexpr char kType[] = "type";
inline constexpr int kCalendarType = 6;
inline constexpr char kIcsFilePath[] = "ics_file_path";

}  // namespace contract::copy_invite

// The QR code of a meeting, on the invite window's first tab and on the invite card.
namespace contract::invite_qrcode {

inline constexpr ModelId kModelId{157};

enum class Action {
  kRequest = 245,  // {kMeetingCode, kPositionFrom: PositionFrom}: asks for the picture.
};

enum class Property {
  kTexts = 222,   // Object keyed by the numbers below: the page's texts.
  kResult = 223,  // {kImagePath: the picture's path}; an empty path is a failure.
};

struct Contract {
  using Action = invite_qrcode::Action;
  using Property = invite_qrcode::Property;
};

enum class PositionFrom : int64_t { kUnknown = -1, kInviteCard = 1, kInviteWindow = 2 };

// The keys of Property::kTexts and Property::kResult.
inline constexpr int kGrayTips = 229;
inline constexpr int kCaption = 231;
inline constexpr int kVersionTips = 232;
inline constexpr int kErrorText = 233;
inline constexpr int kRetryText = 234;
inline constexpr int kImagePath = 238;

inline constexpr char kMeetingCode[] = "meeting_code";
inline constexpr char kPositionFrom[] = "position_from";
// The host's params.
inline constexpr char kIsFromInvite[] = "is_from_invite";  // Bool.

}  // namespace contract::invite_qrcode

// The SIP tab: a meeting room's device, called by its SIP number.
namespace contract::sip_invite {

inline constexpr ModelId kModelId{98};

enum class Action {
  kNumberChanged = 0,    // {kPhoneNumber}: as the user typed it.
  kInvite = 2,           // {kPhoneNumber, kNickname}: call the device.
  kRoomNameCleared = 3,  // None.
  kTabPushed = 4,        // None: the tab was chosen.
  kChooseRoom = 5,       // None: the model answers with Property::kChooseRoom.
  kTipsHovered = 6,      // None.
};

enum class Property {
  kTexts = 50029,        // Object keyed by the texts below.
  kNumberError = 50031,  // {kErrorTips}: empty clears it.
  kRoomName = 50032,     // String: the room name edit's text.
  kChooseRoom = 50033,   // Any: the room chooser opens.
};

enum class State { kInviting = 0, kIdle = 1, kInvited = 2 };

struct Contract {
  using Action = sip_invite::Action;
  using Property = sip_invite::Property;
  using State = sip_invite::State;
};

inline constexpr char kPhoneNumber[] = "phone_number";
inline constexpr char kNickname[] = "nickname";
inline constexpr char kErrorTips[] = "error_tips";

// The keys of Property::kTexts.
inline constexpr char kNumberTitle[] = "sip_dial_meeting_device_number_title";
inline constexpr char kNumberHint[] = "sip_dial_meeting_device_number_hint";
inline constexpr char kRoomNameTitle[] = "sip_dial_meeting_room_name_title";
inline constexpr char kRoomNameHint[] = "sip_dial_meeting_room_name_hint";
inline constexpr char kChooseRoomText[] = "sip_dial_meeting_room_select_title";
inline constexpr char kInviteText[] = "sip_dial_invate_title";
inline constexpr char kTabTitle[] = "sip_dial_invite_tab_title";
inline constexpr char kNumberTips[] = "sip_dial_meeting_device_number_tips";

}  // namespace contract::sip_invite

// The window in which the user picks a meeting room by city and building, for the SIP tab.
namespace contract::sip_room_choose {

inline constexpr ModelId kModelId{50};

enum class Action {
  kShown = 0,              // None.
  kCitySelected = 1,       // {kCity}.
  kBuildingSelected = 2,   // {kCity, kBuilding}.
  kClosedWithRoom = 4,     // None: the user confirmed a room.
  kClosedWithoutRoom = 5,  // None.
};

enum class Property {
  kTexts = 50063,  // {kTitle, kTips, kCancel, kConfirm}.
  kLists = 50064,  // {kCityList, kBuildingList, kRoomList}, each optional: the lists it replaces.
};

struct Contract {
  using Action = sip_room_choose::Action;
  using Property = sip_room_choose::Property;
};

inline constexpr char kCity[] = "city";
inline constexpr char kBuilding[] = "building";
inline constexpr char kCityList[] = "city_list";          // Strings.
inline constexpr char kBuildingList[] = "building_list";  // Strings.
inline constexpr char kRoomList[] = "meeting_room_list";  // Rooms.
// A room.
inline constexpr char kRoomId[] = "room_id";  // What its row shows.
inline constexpr char kRoomName[] = "room_name";
inline constexpr char kNumber[] = "number";  // Its device's SIP number.
// What the chooser answers.
inline constexpr char kRoom[] = "room";
inline constexpr char kSipNumber[] = "sip_number";

inline constexpr char kTitle[] = "meeting_room_select_title";
inline constexpr char kTips[] = "meeting_room_select_tips";
inline constexpr char kCancel[] = "meeting_room_select_cancel";
inline constexpr char kConfirm[] = "meeting_room_select_confirm";

}  // namespace contract::sip_room_choose
