#pragma once

#include "framework/variant.h"

namespace demo {

// The object of contract/network_details.h for the user's present connection, which changes with
// Network::up and with the user's entry in the roster.
framework::Variant DescribeNetworkDetails(bool visible);

}  // namespace demo
