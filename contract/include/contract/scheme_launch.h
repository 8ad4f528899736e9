#pragma once

#include "contract/model_id.h"

// page::kScheme, which decides where a launch URL goes. Its model has no ids of its own.
namespace contract::scheme_launch {

inline constexpr ModelId kModelId{7};

// Page commands.
inline constexpr char kCreate[] = "create";
// kHandle (true to handle it), kSchemeUrl, and whatever the back end read from the URL, such as
// guide::kSsoAuthCode or kMeetingCode. All of it is passed on to the page that gets the URL.
inline constexpr char kHandle[] = "scheme";
inline constexpr char kSchemeUrl[] = "scheme_url";
inline constexpr char kMeetingCode[] = "meeting_code";

// A URL that holds this is a single-sign-on answer, and goes to the guide page as kSsoLogin. Any
// other is shown to the meeting page.
inline constexpr char kSsoAnswerUrl[] = "orvane://auth/sso";
inline constexpr char kSsoLogin[] = "sso_login";

}  // namespace contract::scheme_launch
