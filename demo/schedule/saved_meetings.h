#pragma once

#include "demo/schedule/schedule_service.h"
#include "framework/variant.h"

namespace demo {

// The keys that a saved request shares with the saved dates of the calendar.
namespace saved {
inline constexpr char kBegin[] = "begin";
inline constexpr char kEnd[] = "end";
inline constexpr char kRecurring[] = "recurring";
}  // namespace saved

// A request as the saved state keeps it, and back. What a damaged file lacks takes the request's
// defaults.
framework::Variant SaveRequest(const MeetingRequest& request);
MeetingRequest LoadRequest(const framework::Variant& saved);

}  // namespace demo
