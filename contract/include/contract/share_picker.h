#pragma once

#include "contract/model_id.h"

// The share picker: the screens and windows that the user may share, and the application icons that
// filter the windows. Without a comment, an action has no argument.
namespace contract::share_picker {

inline constexpr ModelId kModelId{29};

enum class Action {
  kRefreshLists = 1,  // When the picker opens, before kRefreshOptions.
  kChoose = 2,        // {kSelectType, kSelectIndex, "share_audio_on", "is_double_click",
                //  "need_operate_dwm": bool, "func_addr": uint64, the address of an int(), only
                //  when that is true}. Calling it turns desktop composition off.
                // The first three are missing while nothing is selected.
  kShareAudio = 3,  // {"switch_on": bool}.
  kRefreshOptions = 4,
  kVideoQuality = 5,  // Bool.
  kFilter = 7,        // {"polymer_id": an icon's "process_file_path", or "-1" for all}.
  kPointed = 8,       // {kSelectType, "window_id": a screen tile's grid index, or the window's id}.
};

enum class Property {
  // An array of {"monitor_id", "left", "top"}: number the screens, whose corners are in logical
  // units (pixels over the scale).
  kMonitorIndex = 230017,
  kHideMonitorIndex = 230018,
  // {"window_list", "monitor_list"}: arrays of entries. An entry has "type" (EntryType),
  // "window_id" (uint64, a window's handle), "monitor_id", "window_name", "process_file_path",
  // "left", "top", "right", "bottom" (in pixels).
  kLists = 230020,
  kTracked = 230022,  // {"type": "window", "monitor" or "unknown", "index"}: of its list; -1: none.
  kClose = 230023,    // Sharing has started, or the picker is no longer wanted.
  kVideoQuality = 230024,     // {"video_quality_button_tips", "is_show": bool, "is_on": bool}.
  kShareAudio = 230025,       // {"tool_tips", "title", "switch_on": bool}.
  kShareAudioShown = 230028,  // Bool.
  kGuideTips = 230029,        // {"guide_tips"}.
  // {"window_app_icon_list": [{"process_file_path", "major_name"}], "is_polymer": bool: a filter
  // is chosen, "icon_list_title"}. kOtherProcess stands for all other applications.
  kAppIcons = 230030,
  kTrackedAgain = 230031,  // As kTracked.
};

enum class EntryType { kWindow = 1, kScreen = 2, kWhiteboard = 3, kComputerAudio = 4 };

inline constexpr char kSelectType[] = "select_type";    // "monitor" or "window".
inline constexpr char kSelectIndex[] = "select_index";  // Within its list.
inline constexpr char kMonitor[] = "monitor";
inline constexpr char kWindow[] = "window";
inline constexpr char kOtherProcess[] = "is_other_process";

}  // namespace contract::share_picker
