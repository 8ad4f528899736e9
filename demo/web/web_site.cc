/*
 * Keeps the one-time proofs of the demo's server in two sets: issuing puts a newly numbered token
 * in, and redeeming succeeds by erasing it, so a second try fails. The constructor also answers
 * three requests on the identity channel, and looks the account up at each one, so that signing in
 * or out shows in the next answer.
 */
#include "demo/web/web_site.h"

#include "contract/browser.h"
#include "demo/account/account.h"
#include "demo/core/runtimes.h"
#include "demo/core/world.h"

namespace demo {
namespace {

using contract::identity_channel::Code;

const ServiceRegistration<WebSite> kRegistration;

// Other hosts, and a user who is not signed in, get no cookies.
void ServeCookie(Code code, std::string (*value)(const Account&)) {
  AppChannel(contract::Channel::kIdentity).Serve(code, [value](const framework::Variant& url) {
    const Account& account = World::Get<Account>();
    // The root ends in a slash, so a longer host name that begins with the same letters does not
    // match.
    const bool entitled = account.signed_in() && url.AsStr().starts_with(WebSite::kRoot);
    return framework::Variant(entitled ? value(account) : std::string());
  });
}

}  // namespace

WebSite::WebSite() {
  ServeCookie(Code::kTicket, [](const Account& account) { return "session-" + account.user_id(); });
  ServeCookie(Code::kAppId, [](const Account&) { return std::string("demo"); });
  ServeCookie(Code::kAppUid, [](const Account& account) { return account.user_id(); });
}

std::string WebSite::AuthorizationUrl(contract::qr_code::AppType app) {
  return app == contract::qr_code::AppType::kLattix ? "https://open.lattix.example/authorize"
                                                    : "https://open.ruvion.example/authorize";
}

WebSite::CaptchaProof WebSite::IssueCaptchaProof() {
  const CaptchaProof proof = {MakeToken("captcha-ticket"), MakeToken("captcha-random")};
  captcha_proofs_.emplace(proof.ticket, proof.random_string);
  return proof;
}

bool WebSite::RedeemCaptcha(std::string_view ticket, std::string_view random_string) {
  // Both halves must match as a pair; a wrong one leaves the proof in place.
  return captcha_proofs_.erase({std::string(ticket), std::string(random_string)}) > 0;
}

std::string WebSite::IssueAuthCode() { return *auth_codes_.insert(MakeToken("auth-code")).first; }

bool WebSite::RedeemAuthCode(std::string_view code) {
  return auth_codes_.erase(std::string(code)) > 0;
}

// One counter numbers every kind: a first captcha proof takes captcha-ticket-1 and
// captcha-random-2, and an auth code after it auth-code-3.
std::string WebSite::MakeToken(std::string_view kind) {
  return std::string(kind) + "-" + std::to_string(++tokens_made_);
}

}  // namespace demo
