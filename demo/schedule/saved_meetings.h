#pragma once

#include "demo/schedule/schedule_service.h"
#include "framework/variant.h"

namespace demo {

// A request as the saved state keeps it, and back. What a damaged file lacks takes the request's
// defaults.
framework::Variant SaveRequest(const MeetingRequest& request);
MeetingRequest LoadRequest(const framework::Variant& saved);

}  // namespace demo
