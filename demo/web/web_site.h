#pragma once

#include <set>
#include <string>
#include <string_view>

#include "contract/qr_code.h"

namespace demo {

// The server behind the demo's web pages: their addresses, and the proofs that they hand out. Each
// proof is good once. An object of the world.
class WebSite {
 public:
  static constexpr char kRoot[] = "https://meeting.orvane.example/";
  static constexpr char kCaptchaUrl[] = "https://meeting.orvane.example/captcha";
  static constexpr char kHelpUrl[] = "https://meeting.orvane.example/help";
  static constexpr char kDebugUrl[] = "https://meeting.orvane.example/debug_webview/index.html";
  static constexpr char kDocumentsUrl[] = "https://meeting.orvane.example/docs";
  // With "?id=" and the document's id.
  static constexpr char kDocumentUrl[] = "https://meeting.orvane.example/docs/view";
  static constexpr char kPracticeUrl[] = "https://meeting.orvane.example/practice";
  static constexpr char kPracticeStepUrl[] = "https://meeting.orvane.example/practice/share";
  static constexpr char kMessagesUrl[] = "https://meeting.orvane.example/messages";
  static constexpr char kMessageUrl[] = "https://meeting.orvane.example/messages/update";
  static constexpr char kVotesUrl[] = "https://meeting.orvane.example/votes";
  static constexpr char kRecordingsUrl[] = "https://meeting.orvane.example/recordings";
  // The account's own pages: its plans, its feedback form and its capacity cards.
  static constexpr char kPlansUrl[] = "https://meeting.orvane.example/plans";
  static constexpr char kFeedbackUrl[] = "https://meeting.orvane.example/feedback";
  static constexpr char kCardsUrl[] = "https://meeting.orvane.example/cards";
  // Followed by a meeting's code: the link that people send each other.
  static constexpr char kMeetingLinkUrl[] = "https://meeting.orvane.example/j/";

  // The error with which an authorisation page ends when the user refuses.
  static constexpr char kAccessDenied[] = "access_denied";

  struct CaptchaProof {
    std::string ticket;
    std::string random_string;
  };

  // Also serves the identity cookies.
  WebSite();

  static std::string AuthorizationUrl(contract::qr_code::AppType app);

  CaptchaProof IssueCaptchaProof();
  bool RedeemCaptcha(std::string_view ticket, std::string_view random_string);

  std::string IssueAuthCode();
  bool RedeemAuthCode(std::string_view code);

 private:
  std::string MakeToken(std::string_view kind);

  int tokens_made_ = 0;
  std::set<std::pair<std::string, std::string>> captcha_proofs_;
  std::set<std::string> auth_codes_;
};

}  // namespace demo
