#pragma once

#include "contract/model_id.h"

// The share picker: the screens and windows that the user may share, and the application icons that
// filter the windows. Without a comment, an action has no argument.
namespace contract::share_picker {

inline constexpr ModelId kModelId{29};

enum class Action {
  kRefreshLists = 1,  // When the picker opens, before kRefreshOptions.
  // {kSelectType, kSelectIndex, kShareAudioOn, kDoubleClick, kOperatesDwm: bool, kFunctionAddress:
  // uint64, the address of an int(), only when that is true}. Calling it turns desktop composition
  // off. The first three are missing while nothing is selected.
  kChoose = 2,
  kShareAudio = 3,  // {kSwitchOn: bool}.
  kRefreshOptions = 4,
  kVideoQuality = 5,  // Bool.
  kFilter = 7,        // {kFilterId: an icon's kProcessPath, or kAllApplications}.
  kPointed = 8,       // {kSelectType, kWindowId: a screen tile's grid index, or the window's id}.
};

enum class Property {
  // An array of {kMonitorId, kLeft, kTop}: number the screens, whose corners are in logical units
  // (pixels over the scale).
  kMonitorIndex = 230017,
  kHideMonitorIndex = 230018,
  // {kWindowList, kMonitorList}: arrays of entries. An entry has kType (EntryType), kWindowId
  // (uint64, a window's handle), kMonitorId, kWindowName, kProcessPath, kLeft, kTop, kRight and
  // kBottom (in pixels).
  kLists = 230020,
  // {kType: kWindow, kMonitor or kUnknown, kIndex}: of its list; -1: none.
  kTracked = 230022,
  kClose = 230023,            // Sharing has started, or the picker is no longer wanted.
  kVideoQuality = 230024,     // {kVideoQualityTips, kShown: bool, kOn: bool}.
  kShareAudio = 230025,       // {kToolTips, kTitle, kSwitchOn: bool}.
  kShareAudioShown = 230028,  // Bool.
  kGuideTips = 230029,        // {kGuideTips}.
  // {kIconList: [{kProcessPath, kMajorName}], kFiltered: bool: a filter is chosen,
  // kIconListTitle}. kOtherProcess stands for all other applications.
  kAppIcons = 230030,
  kTrackedAgain = 230031,  // As kTracked.
};

struct Contract {
  using Action = share_picker::Action;
  using Property = share_picker::Property;
};

inline constexpr char kShareAudioOn[] = "share_audio_on";
inline constexpr char kDoubleClick[] = "is_double_click";
inline constexpr char kOperatesDwm[] = "need_operate_dwm";
inline constexpr char kFunctionAddress[] = "func_addr";
inline constexpr char kSwitchOn[] = "switch_on";
inline constexpr char kFilterId[] = "polymer_id";
inline constexpr char kAllApplications[] = "-1";
inline constexpr char kWindowId[] = "window_id";

inline constexpr char kMonitorId[] = "monitor_id";
inline constexpr char kLeft[] = "left";
inline constexpr char kTop[] = "top";
inline constexpr char kRight[] = "right";
inline constexpr char kBottom[] = "bottom";
inline constexpr char kWindowList[] = "window_list";
inline constexpr char kMonitorList[] = "monitor_list";
inline constexpr char kType[] = "type";
inline constexpr char kWindowName[] = "window_name";
inline constexpr char kProcessPath[] = "process_file_path";
inline constexpr char kIndex[] = "index";
inline constexpr char kVideoQualityTips[] = "video_quality_button_tips";
inline constexpr char kShown[] = "is_show";
inline constexpr char kOn[] = "is_on";
inline constexpr char kToolTips[] = "tool_tips";
inline constexpr char kTitle[] = "title";
inline constexpr char kGuideTips[] = "guide_tips";
inline constexpr char kIconList[] = "window_app_icon_list";
inline constexpr char kMajorName[] = "major_name";
inline constexpr char kFiltered[] = "is_polymer";
inline constexpr char kIconListTitle[] = "icon_list_title";

enum class EntryType { kWindow = 1, kScreen = 2, kWhiteboard = 3, kComputerAudio = 4 };

inline constexpr char kSelectType[] = "select_type";    // kMonitor or kWindow.
inline constexpr char kSelectIndex[] = "select_index";  // Within its list.
inline constexpr char kMonitor[] = "monitor";
inline constexpr char kWindow[] = "window";
inline constexpr char kUnknown[] = "unknown";
inline constexpr char kOtherProcess[] = "is_other_process";

}  // namespace contract::share_picker
