#pragma once

// What the sign-in and account pages, and the fields in them, have in common.
namespace contract::account_form {

// Strings, unless noted.
inline constexpr char kPhone[] = "phone";  // As typed, without the country code.
inline constexpr char kArea[] = "area";    // The country code, without a plus sign.
inline constexpr char kPassword[] = "password";
inline constexpr char kSmsCode[] = "code";
inline constexpr char kUrl[] = "url";

// A change of one field: its whole text, and which field it is.
inline constexpr char kContent[] = "content";
inline constexpr char kField[] = "type";  // Field.

enum class Field { kPhone = 1, kSmsCode = 2, kPassword = 3, kArea = 4, kNickname = 5 };

// The proof of a solved captcha, in a request for an SMS code.
inline constexpr char kTicket[] = "ticket";
inline constexpr char kRandString[] = "rand_string";

}  // namespace contract::account_form
