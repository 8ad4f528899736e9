#pragma once

namespace demo {

// The client's version as the demo tells it, and the one that its update offers.
inline constexpr char kInstalledVersion[] = "1.0.0";
inline constexpr char kNextVersion[] = "1.1.0";

}  // namespace demo
