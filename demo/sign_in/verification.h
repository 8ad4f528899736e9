// What the demo's "server" thinks of the forms on the account pages. A form has the keys of
// contract/account_form.h.
#pragma once

#include <string>
#include <string_view>

#include "framework/variant.h"

namespace demo {

// A param of contract::page::kCheckSmsCode: the page that follows it, in the same navigation bar
// and with the same params. Without one, the password is reset.
inline constexpr char kNextPage[] = "next_page";

// The digits of a number that may have been typed with blanks, dashes or brackets. Empty when it
// has anything else in it, or too few or too many digits.
std::string NormalizePhoneNumber(std::string_view typed);
// "+1 2025550123".
std::string DescribePhoneNumber(const framework::Variant& form);

bool IsStrongPassword(std::string_view password);

// Each answers why the form is refused, in the user's language; empty when it is accepted.
std::string RefusePhoneNumber(const framework::Variant& form);
std::string RefusePassword(const framework::Variant& form);
std::string RefuseSmsCode(const framework::Variant& form);

}  // namespace demo
