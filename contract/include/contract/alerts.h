#pragma once

#include <cstdint>

// What any model may ask of its view: alerts, toasts and the loading indicator.

// An alert's description. Which texts it has decides the dialog: a title and kPositive give a
// notice, kNegative adds a second button and kNeutral a third.
namespace contract::alert {

inline constexpr char kTitle[] = "title";
inline constexpr char kContent[] = "content";
inline constexpr char kContentColor[] = "content_color";  // "#RRGGBB"; in an update "RRGGBB".
inline constexpr char kPositive[] = "positive";
inline constexpr char kPositiveConfig[] = "positive_config";  // A button style of the theme.
inline constexpr char kNegative[] = "negative";
inline constexpr char kNeutral[] = "neutral";
inline constexpr char kNeutralConfig[] = "neutral_config";  // A button style of the theme.
inline constexpr char kCheckBox[] = "checkbox";
inline constexpr char kCheckBoxState[] = "checkbox_state";  // Bool. Also in the positive result.
inline constexpr char kSecondCheckBox[] = "checkbox_sec";
inline constexpr char kSecondCheckBoxState[] = "checkbox_sec_state";  // As kCheckBoxState.
inline constexpr char kModal[] = "alert_modal";                       // Bool, default true.
inline constexpr char kTopmost[] = "alert_topmost";                   // Bool.
inline constexpr char kFrozenMode[] =
    "alert_frozen_mode";  // Bool: modeless, yet disables its owner.
inline constexpr char kFixPosition[] = "alert_fix_position";  // Bool, default true.
inline constexpr char kProgressBar[] = "alert_progress_bar";  // Bool; needs kContent and kPositive.
inline constexpr char kProgressValue[] = "alert_progress_bar_value";  // Percent.
inline constexpr char kWindowTitle[] = "alert_title_text";            // Of the progress dialog.
inline constexpr char kCustomView[] = "custom_view";                  // One of the two names below.

inline constexpr char kJoinMultiRoomView[] = "in_using_meeting_info";
inline constexpr char kSelectCalendarTypeView[] = "select_calendar_app_type";

// Only in an update, which changes just the keys it has.
inline constexpr char kPositiveLoading[] = "positive_loading";  // Bool.
inline constexpr char kNegativeEnabled[] = "negative_enabled";  // Bool.

// For kJoinMultiRoomView. Object: kMeetingCodeTitle, kMeetingCode, kSubjectTitle, kSubject.
inline constexpr char kCustomViewData[] = "custom_view_data";
inline constexpr char kMeetingCodeTitle[] = "meeting_code_title";
inline constexpr char kMeetingCode[] = "meeting_code";
inline constexpr char kSubjectTitle[] = "subject_title";
inline constexpr char kSubject[] = "subject";

// For kSelectCalendarTypeView. Object: kTitle, kPositiveText, kNegativeText.
inline constexpr char kCalendarTexts[] = "ui_data";
// Array of {kChoiceType, kChoiceName, kChoiceChecked}.
inline constexpr char kCalendarChoices[] = "item_arr";
inline constexpr char kPositiveText[] = "positive_text";
inline constexpr char kNegativeText[] = "negative_text";
inline constexpr char kChoiceType[] = "type";  // CalendarType.
inline constexpr char kChoiceName[] = "name";
inline constexpr char kChoiceChecked[] = "checked";       // Bool.
inline constexpr char kCalendarType[] = "calendar_type";  // In its positive result.

enum class CalendarType {
  kOutlook = 370191,
  kOther = 370193,
};

enum class Result {
  kNegative = 0,  // Also the close button.
  kNeutral = 1,
  kPositive = 2,
};

}  // namespace contract::alert

namespace contract::toast {

inline constexpr char kContent[] = "content";         // An empty text shows nothing.
inline constexpr char kSecondLine[] = "content_ext";  // Makes kContent a title.
inline constexpr char kDuration[] = "duration";       // Milliseconds; 0 keeps the last duration.
inline constexpr char kFlags[] = "flags";             // Flag bits; not for a toast with a title.

enum Flag : uint32_t {
  kNotOverView = 0x2,  // Not centred over the view's window.
  kLarge = 0x4,
};

}  // namespace contract::toast

namespace contract::loading_indicator {

enum class Operation {
  kHide = 0,  // As is any other number.
  kShow = 1,
};

}  // namespace contract::loading_indicator
