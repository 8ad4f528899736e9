#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace demo {

// A number of the meeting's phone service that anybody can call.
struct DialInNumber {
  std::string region;  // "US": the country's name is IDS_DEMO_COUNTRY_US.
  std::string number;  // As it is dialled from abroad: "+1 646 555 0134".
};

// Where the meetings can be dialled into, in the order offered.
const std::vector<DialInNumber>& DialInNumbers();

// What a member keys in after the meeting code, so that his phone takes his place: the same for
// the same member, six digits.
std::string ParticipantPin(std::string_view member_id);

}  // namespace demo
