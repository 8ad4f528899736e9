/*
 * Judges phone numbers, passwords and SMS codes without keeping anything between calls: the
 * network and the account are asked anew each time. The checks of both secrets begin with
 * RefusePhoneNumber and pass its refusal on unchanged, so a secret is looked at only once the
 * number is known.
 */
#include "demo/sign_in/verification.h"

#include <algorithm>

#include "contract/account_form.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/meeting/network.h"

namespace demo {
namespace {

using namespace contract::account_form;
using framework::Variant;

// Plain comparisons do not depend on the locale and take negative char values, which std::isdigit
// and std::isalpha do not allow.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string NormalizePhoneNumber(std::string_view typed) {
  constexpr size_t kShortest = 5;
  constexpr size_t kLongest = 15;
  // A plus sign is refused as well, since the country code has a field of its own. "(202)
  // 555-0123" passes and becomes "2025550123".
  if (typed.find_first_not_of("0123456789 -().") != typed.npos) return {};
  std::string digits(typed);
  std::erase_if(digits, [](char c) { return !IsDigit(c); });
  // Counts digits, not what was typed: "12-34" has five characters but four digits, and gives an
  // empty string.
  return digits.size() >= kShortest && digits.size() <= kLongest ? digits : std::string();
}

std::string DescribePhoneNumber(const Variant& form) {
  return "+" + form.GetStr(kArea) + " " + NormalizePhoneNumber(form.GetStr(kPhone));
}

bool IsStrongPassword(std::string_view password) {
  constexpr size_t kShortest = 8;
  constexpr size_t kLongest = 20;
  // Other characters are allowed but do not help: "abcdefg1" passes, "abcdefgh" lacks a digit. The
  // length is in bytes, so a character outside ASCII counts more than once in UTF-8.
  return password.size() >= kShortest && password.size() <= kLongest &&
         std::ranges::any_of(password, IsDigit) && std::ranges::any_of(password, IsLetter);
}

std::string RefusePhoneNumber(const Variant& form) {
  const std::string number = NormalizePhoneNumber(form.GetStr(kPhone));
  // Comes before the network test, so a malformed number is reported even while offline.
  if (number.empty()) return Text("IDS_DEMO_INVALID_PHONE");
  if (!*World::Get<Network>().up) return Text("IDS_NETWORK_BREAKUP");
  const bool known = form.GetStr(kArea) == Account::kCountryCode && number == Account::kPhoneNumber;
  return known ? std::string() : Text("IDS_DEMO_UNKNOWN_PHONE");
}

std::string RefusePassword(const Variant& form) {
  if (std::string refusal = RefusePhoneNumber(form); !refusal.empty()) return refusal;
  // The account's own number can be passed here because RefusePhoneNumber has just found the
  // form's number equal to it.
  const auto verdict =
      World::Get<Account>().CheckPassword(Account::kPhoneNumber, form.GetStr(kPassword));
  return verdict == Account::Verdict::kAccepted ? std::string()
                                                : Text("IDS_DEMO_WRONG_PASSWORD_SIGN_IN");
}

std::string RefuseSmsCode(const Variant& form) {
  if (std::string refusal = RefusePhoneNumber(form); !refusal.empty()) return refusal;
  const auto verdict =
      World::Get<Account>().CheckSmsCode(Account::kPhoneNumber, form.GetStr(kSmsCode));
  return verdict == Account::Verdict::kAccepted ? std::string() : Text("IDS_DEMO_WRONG_SMS_CODE");
}

}  // namespace demo
