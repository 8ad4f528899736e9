#pragma once

#include "contract/model_id.h"

// The small always-on-top window that keeps the meeting in view while its window is minimised,
// covered or replaced by the share toolbar. Its model decides when it shows, where, and which of
// its three contents it holds.
namespace contract::float_speaking {

inline constexpr ModelId kModelId{90};

enum class Mode {
  kNone = 0,
  kSpeakingMembers = 1,      // Who speaks, with the switch bar on hover.
  kActiveSpeaker = 2,        // The video of the member who speaks.
  kVideoList = 3,            // A strip of member videos.
  kSpeakingMembersOnly = 4,  // As 1, and the switch bar never shows.
};

enum class Action {
  kModeChosen = 1,        // Mode 1, 2 or 3: the user pressed its button.
  kMeetingMinimized = 2,  // Bool: the meeting window was minimised (true) or restored (false).
  kMeetingActivated = 3,  // Bool: it was activated, or lost the activation to another program.
};

enum class Property {
  kVisible = 190168,          // Bool.
  kInitialPosition = 190169,  // kIsDefaultPosition, or kX and kY (doubles, device pixels).
  kMode = 190170,             // Mode.
  kModeTips = 190171,         // kModeTips: the tool tips of the three mode buttons.
};

inline constexpr char kIsDefaultPosition[] = "is_default_position";  // Bool: near the top right.
inline constexpr char kX[] = "x";
inline constexpr char kY[] = "y";
inline constexpr const char* kModeTips[] = {"mode1_tips", "mode2_tips", "mode3_tips"};

// Key of the params that the meeting window builds it with. Bool: a child of the meeting window,
// as in full screen, rather than a window of its own.
inline constexpr char kAsChild[] = "as_child";

struct Contract {
  using Action = float_speaking::Action;
  using Property = float_speaking::Property;
};

}  // namespace contract::float_speaking

// The first content: one line of who is speaking, the user's microphone and a way back.
namespace contract::speaking_members {

inline constexpr ModelId kModelId{87};

enum class Action {
  kMeetingMinimized = 0,  // {kMinimized: bool}: by its system menu, or restored by the way back.
  kMeetingActivated = 1,  // Bool: activated, or lost to another program.
  kMicClicked = 2,        // None.
};

enum class Property {
  kSpeakers = 59,    // {kTitle, kMembersText}: shown one after the other.
  kReturn = 60,      // {kVisible, kHoverTips}: the button back to the meeting.
  kMicVisible = 61,  // {kVisible}: the user's microphone button.
};

inline constexpr char kTitle[] = "title";
inline constexpr char kMembersText[] = "members_text";  // Also the tool tip.
inline constexpr char kVisible[] = "visible";
inline constexpr char kHoverTips[] = "hover_tips";
inline constexpr char kMinimized[] = "minimized";

struct Contract {
  using Action = speaking_members::Action;
  using Property = speaking_members::Property;
};

}  // namespace contract::speaking_members

// The second content: one tile that shows whoever speaks. The tile has a model of
// contract/video_item.h.
namespace contract::active_speaker {

inline constexpr ModelId kModelId{101};

enum class Action {
  kDoubleClicked = 1,  // {"stream_id", "user_id"} of the tile.
};

enum class Property {
  kSpeaker = 120104,  // video_item::kUserId and kStreamId.
};

struct Contract {
  using Action = active_speaker::Action;
  using Property = active_speaker::Property;
};

}  // namespace contract::active_speaker

// The third content: at most five tiles one above the other, paged by buttons and the wheel.
namespace contract::video_user_list {

inline constexpr ModelId kModelId{138};

enum class Action {
  kShown = 880019,          // Array: the records on the page, then the extra record if any.
  kDoubleClicked = 880020,  // {"stream_id", "user_id"} of the tile.
};

enum class Property {
  kMembers = 880009,  // Array of {"stream_id", "user_id"}.
  kExtra = 240013,    // Anything: appended to every kShown. Null keeps the last one.
};

struct Contract {
  using Action = video_user_list::Action;
  using Property = video_user_list::Property;
};

}  // namespace contract::video_user_list
