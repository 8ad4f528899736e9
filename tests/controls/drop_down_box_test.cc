/*
 * Checks what a key does to a closed drop-down box: open it, choose an index, or nothing.
 * ClosedBoxKey takes only values, so the table of cases needs no window.
 */
#include "uikit/control/drop_down_box.h"

#include <gmock/gmock.h>

namespace {

using uikit::BoxKey;
using Does = BoxKey::Does;

TEST(DropDownBoxTest, AClosedBoxChoosesWithTheArrowsAndOpensWithF4OrAltDown) {
  // An empty BoxKey stands for a key that does nothing, as Down on the last item. F4 opens even a
  // box without items, while Alt turns the arrows, but not Home, into opening keys.
  const struct {
    UINT key;
    bool alt;
    int chosen;
    int count;
    BoxKey does;
  } kCases[] = {
      {VK_DOWN, false, 1, 4, {Does::kChoose, 2}},
      {VK_UP, false, 1, 4, {Does::kChoose, 0}},
      {VK_HOME, false, 2, 4, {Does::kChoose, 0}},
      {VK_END, false, 1, 4, {Does::kChoose, 3}},
      {VK_DOWN, false, 3, 4, {}},  // The last stays chosen.
      {VK_UP, false, 0, 4, {}},
      {VK_HOME, false, 0, 4, {}},
      {VK_DOWN, false, -1, 4, {Does::kChoose, 0}},  // Nothing chosen yet: the first.
      {VK_UP, false, -1, 4, {Does::kChoose, 0}},
      {VK_DOWN, false, -1, 0, {}},
      {VK_END, false, -1, 0, {}},
      {VK_F4, false, 1, 4, {Does::kOpen}},
      {VK_DOWN, true, 1, 4, {Does::kOpen}},
      {VK_UP, true, 1, 4, {Does::kOpen}},
      {VK_F4, false, -1, 0, {Does::kOpen}},
      {VK_HOME, true, 1, 4, {}},
      {VK_LEFT, false, 1, 4, {}},
      {VK_RETURN, false, 1, 4, {}},
  };
  for (const auto& [key, alt, chosen, count, does] : kCases) {
    EXPECT_EQ(uikit::ClosedBoxKey(key, alt, chosen, count), does)
        << "key " << key << (alt ? " with Alt" : "") << " from " << chosen << " of " << count;
  }
}

}  // namespace
