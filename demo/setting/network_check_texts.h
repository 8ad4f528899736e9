#pragma once

#include <string>

#include "demo/meeting/network_check.h"

namespace demo {

// How the settings tab and the check window word what the network check found.
std::string CheckItemName(CheckItem item);
// The figure found, such as "32 ms", or what stood in the way.
std::string CheckItemValue(CheckItem item, const NetworkMeasures& measures);
// "#RRGGBB" of the verdict.
const char* CheckVerdictColor(CheckVerdict verdict);
// "Checking the server (2/5)", of the item under test.
std::string CheckProgressText(const NetworkCheck& check);

}  // namespace demo
