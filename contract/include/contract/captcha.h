#pragma once

// The captcha dialog: the query command::kDoModal of contract::page::kCaptcha.
namespace contract::captcha {

// In the query, beside an optional param::kParentFrame.
inline constexpr char kCaptchaUrl[] = "captcha_url";

// In its answer, which is false while another dialog is open.
inline constexpr char kResult[] = "ret";
inline constexpr char kTicket[] = "ticket";
inline constexpr char kRandomString[] = "randstr";

// Values of kResult. The captcha's page may give others.
inline constexpr int kSolved = 0;
inline constexpr int kCancelled = -1;

}  // namespace contract::captcha
