/*
 * Holds the table of dial-in numbers and works out a member's PIN from the id alone, so no PIN has
 * to be stored.
 */
#include "demo/audio/dial_in_numbers.h"

#include <cstdint>

namespace demo {

const std::vector<DialInNumber>& DialInNumbers() {
  static const std::vector<DialInNumber> numbers = {
      {"US", "+1 646 555 0134"},  {"GB", "+44 20 7946 0321"}, {"CN", "+86 10 5550 1234"},
      {"DE", "+49 30 5557 0199"}, {"JP", "+81 3 5550 4321"},  {"SG", "+65 6555 0188"},
      {"AU", "+61 2 5550 7788"},
  };
  return numbers;
}

std::string ParticipantPin(std::string_view member_id) {
  uint32_t hash = 2166136261u;
  for (const char c : member_id) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // The remainder is 0 to 899999, so the PIN runs from 100000 to 999999.
  return std::to_string(100000 + hash % 900000);
}

}  // namespace demo
