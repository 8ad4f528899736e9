#pragma once

#include <windows.h>

#include <initializer_list>

#include "contract/whiteboard.h"
#include "framework/variant.h"
#include "support/gui/driver.h"

namespace test {

// Drags the pointer over the board from `from` to `to`, in pixels of the board, in eight steps.
void DrawOnBoard(Driver& user, POINT from, POINT to);

// A toolbar's list of tools, each titled "Tool", and a click on one as the toolbar reports it.
framework::Variant ToolbarItems(std::initializer_list<contract::whiteboard::toolbar::Item> items);
framework::Variant ItemClicked(contract::whiteboard::toolbar::Item item);

}  // namespace test
