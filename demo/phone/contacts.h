#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

// Somebody in the account's address book whom the meeting can call.
struct Contact {
  std::string_view name;
  std::string_view department;    // The id of its text.
  std::string_view short_number;  // The company's extension, or empty.
  std::string_view country_code;  // Without a plus sign.
  std::string_view phone_number;  // Digits only.
};

std::span<const Contact> Contacts();
// Those whose name holds `key`, whatever the case; all for an empty key.
std::vector<const Contact*> FindContacts(std::string_view key);

}  // namespace demo
