#pragma once

#include <ctime>
#include <span>

#include "demo/home/calendar.h"
#include "framework/variant.h"

namespace demo {

// The rows of contract/home.h for appointments in their order, with a day row before each day.
framework::Variant MakeMeetingRows(std::span<const Appointment> appointments, std::time_t now);

}  // namespace demo
