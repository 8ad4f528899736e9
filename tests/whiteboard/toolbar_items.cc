/*
 * Builds the values that a toolbar is given and reports: a list of tools in the caller's order,
 * and a click that carries the id alone.
 */
#include "whiteboard/toolbar_items.h"

namespace test {

namespace tb = contract::whiteboard::toolbar;

framework::Variant ToolbarItems(std::initializer_list<tb::Item> items) {
  auto list = framework::Variant::Array();
  for (const tb::Item item : items) {
    list.Append(
        framework::Variant::Object({{tb::kId, static_cast<int>(item)}, {tb::kTitle, "Tool"}}));
  }
  return list;
}

framework::Variant ItemClicked(tb::Item item) {
  return framework::Variant::Object({{tb::kId, static_cast<int>(item)}});
}

}  // namespace test
