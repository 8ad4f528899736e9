#pragma once

#include <string>

#include "monkey/dice.h"

namespace monkey {

// Every text that is made up contains this, so that a complaint about one can be told from a fault.
inline constexpr char kJunk[] = "junk";

// Sends one property that some view has subscribed to a value of the wrong kind, or its real value
// with one part missing or wrong. Answers what was sent.
std::string SendBadValue(Dice& dice);

}  // namespace monkey
