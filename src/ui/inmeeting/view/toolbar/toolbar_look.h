// How the toolbar's buttons and menu rows are dressed, where the skin cannot know.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/variant.h"
#include "hv/button.h"

namespace toolbar_look {

// What follows an icon's name for the normal, hovered and pressed state.
using Suffixes = std::array<std::wstring_view, 3>;

inline constexpr Suffixes kClickSuffixes = {L"_Normal", L"_Hover", L"_Click"};

// `base` is a path without its suffix and extension.
void SetIcons(IHVButton* button, const std::wstring& base, const Suffixes& suffixes);

// A button is narrower, and squarer on its right, while it has an arrow there.
void SetSplitButtonBackground(const hv::Ref<IHVButton>& button, bool with_arrow);

// Fills and shows or hides the "limitFrame" under `root`.
void SetLimitFreeBadge(IHVElement* root, bool shown, const framework::Variant& badge);

}  // namespace toolbar_look
