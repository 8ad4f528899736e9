#pragma once

#include <string>

#include "monkey/dice.h"

namespace monkey {

// Has another participant, the host or the network do something. Answers what.
std::string CauseDemoEvent(Dice& dice);

// Signs in and joins one of the demo's meetings, to reach screens that random clicks seldom do.
std::string JoinAnyMeeting(Dice& dice);

}  // namespace monkey
