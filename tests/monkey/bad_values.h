#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/variant.h"
#include "hv/frame.h"
#include "monkey/dice.h"

namespace monkey {

// Every text that is made up contains this, so that a complaint about one can be told from a fault.
inline constexpr char kJunk[] = "junk";

// The name of the window that holds `frame`, or empty.
std::string WindowName(IHVFrame* frame);

// The names of the views that are shown, panels inside windows among them, with their windows':
// "ChatPanel in InMeetingWnd".
std::vector<std::string> ShownViews();

// One value of any kind, often extreme.
framework::Variant MakeJunk(Dice& dice);

// Hears of each property that the shown views subscribe to, by the name of their window, and of
// the one that was sent.
using SubscriptionNote = std::function<void(std::string_view window, int property, bool sent)>;

// Sends one property that some view has subscribed to a value of the wrong kind, or its real value
// with one part missing or wrong. Answers what was sent.
std::string SendBadValue(Dice& dice, const SubscriptionNote& note);

}  // namespace monkey
