#pragma once

#include "contract/model_id.h"

// The about box: contract::page::kAboutUs, with its five links. It opens the addresses in the
// user's browser itself. It answers contract::profile::kWindowHandleQuery. The settings' About tab
// has a model of this kind too, and adds kCheckUpdate; it reads kInMeeting and kUpdateEnabled.
namespace contract::about_us {

inline constexpr ModelId kModelId{51};

enum class Action {
  kActivated = 0,    // None.
  kCheckUpdate = 1,  // None: the About tab's button, which then starts the update check itself.
  kFeedback = 2,
  kWebsite = 5,
  kPrivacy = 6,
  kTerms = 7,
  kHelpCenter = 9,  // The model opens what it will with kOpenUrl.
};

enum class Property {
  kAbout = 340074,       // kFeedback, kWebsite, kPrivacy, kTerms: {kUrl, kTitle}; kAnd, kVersion,
                         // kHelpCenterTitle, and kLogo when the skin's is not to be shown.
  kCopyright1 = 340075,  // String.
  kCopyright2 = 340076,  // String.
  kContact = 340077,     // {kVisible: bool, kText}.
  kOpenUrl = 340080,     // String: an address to open in the user's browser now.
};

struct Contract {
  using Action = about_us::Action;
  using Property = about_us::Property;
};

// The box reads kFeedbackEnabled in kFeedback, for both the feedback and the help center; the
// About tab reads it beside kFeedback.
inline constexpr char kFeedback[] = "feed_back";
inline constexpr char kFeedbackEnabled[] = "is_enable_feed_back";
inline constexpr char kWebsite[] = "offical_website";
inline constexpr char kPrivacy[] = "privacy";
inline constexpr char kTerms[] = "terms_service";
inline constexpr char kUrl[] = "url";
inline constexpr char kTitle[] = "title";
inline constexpr char kAnd[] = "and";
inline constexpr char kVersion[] = "version_text";
inline constexpr char kHelpCenterTitle[] = "help_center_text";
inline constexpr char kLogo[] = "logo_img_path";              // A "res:" path.
inline constexpr char kInMeeting[] = "is_in_meeting";         // Bool: no update check is offered.
inline constexpr char kUpdateEnabled[] = "is_enable_update";  // Bool, outside a meeting.
inline constexpr char kVisible[] = "visible";
inline constexpr char kText[] = "text";

}  // namespace contract::about_us
