#pragma once

#include <string_view>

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

// A URL that begins with this, and from which the back end read a guide::kSsoAuthCode, is a
// single-sign-on answer, and goes to the guide page as kSsoLogin. Any other is shown to the meeting
// page, which answers a URL that it cannot use as it answers an unknown meeting code.
inline constexpr char kSsoAnswerUrl[] = "orvane://auth/sso";
inline constexpr char kSsoLogin[] = "sso_login";

// Whether `url` begins with kSsoAnswerUrl, its scheme in any case, and ends there or goes on with a
// query, a fragment or a further step of the path.
inline bool IsSsoAnswerUrl(std::string_view url) {
  constexpr std::string_view kAddress = kSsoAnswerUrl;
  constexpr size_t kSchemeEnd = kAddress.find("://");
  if (url.size() < kAddress.size()) return false;
  for (size_t i = 0; i < kAddress.size(); ++i) {
    const char lower =
        i < kSchemeEnd && url[i] >= 'A' && url[i] <= 'Z' ? url[i] - 'A' + 'a' : url[i];
    if (lower != kAddress[i]) return false;
  }
  return url.size() == kAddress.size() ||
         std::string_view("?#/").find(url[kAddress.size()]) != std::string_view::npos;
}

}  // namespace contract::scheme_launch
