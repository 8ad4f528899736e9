#pragma once

#include "contract/model_id.h"

// The notice that tells the host of people in the waiting room.
namespace contract::waiting_room_notice {

inline constexpr ModelId kModelId{117};

// None of them takes the notice away: the model does that.
enum class Action {
  kNeverNotify = 0,
  kOpenWaitingRoom = 1,
  kClose = 2,
};

enum class Property {
  kCaptions = 260029,    // Object: kNeverNotifyText, kOpenText.
  kVisibility = 260030,  // Object: kVisible. Each true slides the notice in anew.
  kText = 260031,        // String. Its first number is highlighted.
  kOnMonitor = 260032,   // Bool: places it at the top right of the screen, else of the meeting.
};

struct Contract {
  using Action = waiting_room_notice::Action;
  using Property = waiting_room_notice::Property;
};

inline constexpr char kNeverNotifyText[] = "waiting_room_no_notification";
inline constexpr char kOpenText[] = "waiting_room_open_waiting_room";
inline constexpr char kVisible[] = "notification_is_visible";  // Bool.

}  // namespace contract::waiting_room_notice
