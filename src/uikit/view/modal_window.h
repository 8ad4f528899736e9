#pragma once

#include <string_view>

#include "uikit/view/app_base_view.h"

// Runs the view's window modally over the window of its host frame, or over none. Returns when the
// modal run ends; a view without a window logs `complaint` and returns at once.
void RunViewModal(AppBaseView& view, std::string_view complaint);
