#pragma once

#include <initializer_list>

#include "contract/whiteboard.h"
#include "framework/variant.h"

namespace test {

// A toolbar's list of tools, each titled "Tool", and a click on one as the toolbar reports it.
framework::Variant ToolbarItems(std::initializer_list<contract::whiteboard::toolbar::Item> items);
framework::Variant ItemClicked(contract::whiteboard::toolbar::Item item);

}  // namespace test
