#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ui_helper {

// The meeting window, the update page and the pages that are opened from home, in closing order.
std::span<const std::string_view> MeetingPages();

// Sends "close" to the groups of pages that contract::router::kCloseMeetingPages and
// kCloseHomePages select, in that order. Other bits are ignored.
void ClosePages(uint8_t flags);

}  // namespace ui_helper
