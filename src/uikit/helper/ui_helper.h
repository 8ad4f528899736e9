// From what a view model sends to what an element shows.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/variant.h"
#include "hv/button.h"

namespace ui_helper {

// Reads "#RRGGBB". The colour is always opaque, and black for a missing or malformed text.
hv::Color GetColorFromVariant(const framework::Variant& data, std::string_view key);

// One picture for the normal, hover and pressed states.
void SetButtonImage(IHVButton* button, std::wstring_view path);
// Normal, hover and pressed; with fewer than three, the first serves all. None changes nothing.
void SetButtonStateImages(IHVButton* button, std::span<const std::wstring> paths);

}  // namespace ui_helper
