#pragma once

#include "contract/model_id.h"

// The network check window (page::kNetworkDetector): the state of the check, its verdict with one
// stretch highlighted, the lines of what was tested, and the buttons that the model lists.
namespace contract::network_detector {

inline constexpr ModelId kModelId{126};

enum class Action {
  kDetect = 0,  // None: start a check.
  kClose = 1,   // None: the close button.
  kQuit = 2,    // None: stop the running check.
  kCopy = 3,    // None: the model answers with kCopyContent.
  kFold = 4,    // None: fold or unfold the line that has details.
};

enum class Property {
  // {kIconType, kTitle, kDescVisible, kDesc, kDescHighlightStart, kDescHighlightStop,
  // kCopyVisible, kCopyTitle, and for each button its visibility and title keys}.
  kUiData = 80223,
  // Array of lines: {kIsDetail: true, kTitle}, or {kTitle, kDesc, kDescColor ("#RRGGBB"),
  // kFoldVisible, kIsFold}.
  kResultList = 80224,
  kCopyContent = 80225,  // String: what goes on the clipboard.
};

struct Contract {
  using Action = network_detector::Action;
  using Property = network_detector::Property;
};

// The status icon.
enum class IconType { kMonitoring = 0, kSuccess = 1, kAbnormal = 2 };

inline constexpr char kIconType[] = "icon_type";  // Integer: an IconType.
inline constexpr char kTitle[] = "title";
inline constexpr char kDescVisible[] = "desc_visible";  // Bool: the keys to kCopyTitle count.
inline constexpr char kDesc[] = "desc";
// Integers: the first and last UTF-16 unit of the stretch in the danger colour, both included.
inline constexpr char kDescHighlightStart[] = "desc_highlight_start_index";
inline constexpr char kDescHighlightStop[] = "desc_highlight_stop_index";
inline constexpr char kCopyVisible[] = "copy_btn_visible";
inline constexpr char kCopyTitle[] = "copy_btn_title";
inline constexpr char kQuitVisible[] = "quit_button_visible";
inline constexpr char kQuitTitle[] = "quit_button_title";
inline constexpr char kDetectVisible[] = "detect_button_visible";
inline constexpr char kDetectTitle[] = "detect_button_title";
inline constexpr char kCloseVisible[] = "close_button_visible";
inline constexpr char kCloseTitle[] = "close_button_title";

// A line of kResultList.
inline constexpr char kIsDetail[] = "is_detail";
inline constexpr char kDescColor[] = "desc_color";
inline constexpr char kFoldVisible[] = "fold_icon_visible";
inline constexpr char kIsFold[] = "is_fold";

}  // namespace contract::network_detector
