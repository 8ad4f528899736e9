#pragma once

#include "contract/model_id.h"

// One member's row of the member list. Each row has a model object of its own, and shows other
// members as the list scrolls.
namespace contract::member_row {

inline constexpr ModelId kModelId{125};

enum class Action {
  // An entry of the panel's member array that is not an object, as it is: the member's key.
  kShowMember = 1,
};

enum class Property {
  // The record below. The whole object also goes to the row's avatar and microphone.
  kUserInfo = 180046,
};

inline constexpr char kUserId[] = "user_id";
inline constexpr char kNickname[] = "nickname";
// The member's roles, such as "(Host, me)": beside the name and kept whole, where the name gives
// way. Hidden when empty.
inline constexpr char kRoles[] = "roles";
inline constexpr char kRemark[] = "remark";  // After the roles, such as a part in the agenda.
inline constexpr char kNoisyText[] = "noisy_text";
inline constexpr char kNoisyTextColor[] = "noisy_text_color";     // "#RRGGBB"; empty is red.
inline constexpr char kShowOrgInfo[] = "show_org_info";           // Bool.
inline constexpr char kOrgInfoText[] = "org_info_txt";            // A second line under the name.
inline constexpr char kVideo[] = "video";                         // Bool: the camera is on.
inline constexpr char kHasVideoDevice[] = "has_video_in_device";  // Bool: any camera icon at all.
inline constexpr char kHandsUp[] = "handsup";                     // Bool.
inline constexpr char kRecord[] = "record";                       // Bool.
inline constexpr char kRecordType[] = "record_type";  // 0 records on the computer, else the cloud.
inline constexpr char kScreen[] = "screen";           // Bool: shares a screen.
inline constexpr char kAudioShareOn[] = "up_audio_share_on";  // Bool: shares the computer's sound.
// 1 great, 2 normal, 3 bad, 4 disconnected; any other number hides the icon.
inline constexpr char kNetwork[] = "network_display_state";
inline constexpr char kHasAudioDevice[] = "has_audio_in_device";  // Bool: the microphone shows.

struct Contract {
  using Action = member_row::Action;
  using Property = member_row::Property;
};

}  // namespace contract::member_row

// An invitee: an object among the panel's member keys, which its row shows as it is.
namespace contract::invitee {

inline constexpr char kUserId[] = "user_id";
inline constexpr char kNickname[] = "nickname";
inline constexpr char kStatus[] = "participation_status";  // enum class Status.
inline constexpr char kStatusText[] = "participation_status_text";
inline constexpr char kStatusTextColor[] = "participation_status_text_color";  // "#RRGGBB".

// kRemoved: a host or co-host sent them away, from the meeting or its waiting room. kLeft: they
// came in and went again.
enum class Status { kCalling = 0, kDeclined = 1, kNoAnswer = 2, kRemoved = 3, kLeft = 4 };

}  // namespace contract::invitee
