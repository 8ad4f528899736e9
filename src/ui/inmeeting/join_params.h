#pragma once

#include <optional>

#include "framework/variant.h"

namespace in_meeting {

// The argument of the join action for the params of "show", with the camera and audio choices as
// their origin means them. Nothing when it is not the window's job to join.
std::optional<framework::Variant> MakeJoinRequest(framework::Variant params);

// The join page has joined by the time it shows the window.
bool HasJoinedAlready(const framework::Variant& params);

// A meeting that is cast to a room's screen needs no window.
bool NeedsWindow(const framework::Variant& params);

}  // namespace in_meeting
