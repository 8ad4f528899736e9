#include "window/layered_patches.h"

#include <gmock/gmock.h>

#include "support/gui/driver.h"
#include "support/gui/screen.h"
#include "support/gui/test_window.h"

namespace test {
namespace {

// Premultiplied `pixel` over an opaque `beneath`, as the system lays a layered window.
uint32_t Over(uint32_t pixel, uint32_t beneath) {
  const uint32_t through = 255 - (pixel >> 24);
  uint32_t result = 0xFF000000;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t channel =
        ((pixel >> shift) & 0xFF) + ((beneath >> shift) & 0xFF) * through / 255;
    result |= std::min(channel, 255u) << shift;
  }
  return result;
}

bool Near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
        3) {
      return false;
    }
  }
  return true;
}

TEST(LayeredPatches, APatchOverTheOldPictureLooksAsTheNewOneOverAnything) {
  struct Case {
    uint32_t shown;
    uint32_t now;
  };
  const Case cases[] = {
      {0x00000000, 0xFF202020},  // Ink on a clear part.
      {0x00000000, 0x80400000},  // A see-through highlighter on a clear part.
      {0x80400000, 0x80400000},  // Unchanged, and see-through: it must not darken.
      {0x80400000, 0xC0602000},  // More of the highlighter over itself.
      {0x80400000, 0xFF0000FF},  // Ink over the highlighter.
      {0x01000000, 0xFF101010},  // Ink where the window is all but clear.
      {0xFF808080, 0xFF101010},  // Ink over opaque ink.
  };
  for (const Case& each : cases) {
    uint32_t patch = 0;
    ASSERT_TRUE(hv::MakePatch({&each.now, 1, 1, 1}, {&each.shown, 1, 1, 1}, {&patch, 1, 1, 1}))
        << std::hex << each.shown << " " << each.now;
    for (const uint32_t beneath : {0xFF000000u, 0xFFFFFFFFu, 0xFF1DB954u}) {
      EXPECT_PRED2(Near, Over(patch, Over(each.shown, beneath)), Over(each.now, beneath))
          << std::hex << each.shown << " " << each.now << " over " << beneath;
    }
  }
}

TEST(LayeredPatches, NothingOverTheWindowShowsItMoreSeeThroughThanBefore) {
  for (const auto [shown, now] :
       {std::pair{0xFF202020u, 0x00000000u}, {0xC0602000u, 0x80400000u}}) {
    uint32_t patch = 0;
    EXPECT_FALSE(hv::MakePatch({&now, 1, 1, 1}, {&shown, 1, 1, 1}, {&patch, 1, 1, 1}));
  }
}

// The small layered windows that the window owns.
std::vector<HWND> ShownPatches(HWND window) {
  std::vector<HWND> patches;
  for (HWND each = GetTopWindow(nullptr); each; each = GetWindow(each, GW_HWNDNEXT)) {
    if (GetWindow(each, GW_OWNER) == window && IsWindowVisible(each) &&
        (GetWindowLongW(each, GWL_EXSTYLE) & WS_EX_LAYERED)) {
      patches.push_back(each);
    }
  }
  return patches;
}

TEST(LayeredPatches, ALargeSeeThroughWindowShowsASmallChangeThroughAPatchUntilItSettles) {
  const TestWindow window(R"(
    <popup name="win" size="1300 760" x="0" y="0" transparent="true" background="none">
      <frame name="spot" size="20" x="100" y="100"/>
    </popup>)");
  window->SetInputOverlay(true);
  Driver user;
  user.Capture("win");
  const HWND hwnd = window->GetHwnd();
  window.Find(L"spot")->SetBackground(hv::MakeColorDrawing(0xFF1010C0));
  user.RunUntilIdle();

  // Just above the window, and it lets the pointer through to it.
  const std::vector<HWND> patches = ShownPatches(hwnd);
  ASSERT_EQ(patches.size(), 1u);
  EXPECT_EQ(GetWindow(hwnd, GW_HWNDPREV), patches[0]);
  EXPECT_TRUE(GetWindowLongW(patches[0], GWL_EXSTYLE) & WS_EX_TRANSPARENT);
  const RECT spot = window.Find(L"spot")->GetScreenRect();
  // The screen follows in a moment.
  const auto blue_on_screen = [&] {
    return (CaptureScreen(spot)->PixelAt(10, 10) & 0xFFFFFF) == 0x1010C0u;
  };
  EXPECT_TRUE(user.WaitUntil(blue_on_screen));
  EXPECT_EQ(WindowFromPoint(hv::CenterOf(spot)), hwnd);

  // Presented whole a moment later, and so without the patch.
  EXPECT_TRUE(user.WaitUntil([&] { return ShownPatches(hwnd).empty(); }));
  EXPECT_TRUE(user.WaitUntil(blue_on_screen));

  // A patch cannot make the window more see-through: it is presented whole.
  window.Find(L"spot")->SetBackground(hv::MakeColorDrawing(0xFFC01010));
  user.RunUntilIdle();
  EXPECT_EQ(ShownPatches(hwnd).size(), 1u);
  window.Find(L"spot")->SetHidden(true);
  user.RunUntilIdle();
  EXPECT_THAT(ShownPatches(hwnd), testing::IsEmpty());
}

// A stroke across a large window: each step shows the next spot of it. The patch that shows the
// stroke takes room ahead of it, so that the system is handed the whole patch again only now and
// then, and just the step in between; what the screen shows is the stroke all the same.
TEST(LayeredPatches, AStrokeGoesOnWithinItsPatchAndHandsTheSystemOnlyEachStep) {
  constexpr int kSpots = 40;
  constexpr int kSpot = 6;
  std::string spots;
  for (int i = 0; i < kSpots; ++i) {
    spots += "<frame name=\"spot" + std::to_string(i) + "\" size=\"6\" x=\"" +
             std::to_string(100 + i * kSpot) + "\" y=\"100\"/>";
  }
  const TestWindow window(R"(<popup name="win" size="1300 760" x="0" y="0" transparent="true"
                                    background="none">)" +
                          spots + "</popup>");
  Driver user;
  user.Capture("win");
  const HWND hwnd = window->GetHwnd();

  int wholes = 0;
  SIZE last = {};
  for (int i = 0; i < kSpots; ++i) {
    window.Find(L"spot" + std::to_wstring(i))->SetBackground(hv::MakeColorDrawing(0xFF1010C0));
    user.RunUntilIdle();
    const std::vector<HWND> patches = ShownPatches(hwnd);
    ASSERT_EQ(patches.size(), 1u) << "step " << i;
    RECT rect = {};
    GetWindowRect(patches[0], &rect);
    if (hv::SizeOf(rect) != last) ++wholes;
    last = hv::SizeOf(rect);
  }
  EXPECT_LE(wholes, kSpots / 5);

  const RECT stroke = {100, 100, 100 + kSpots * kSpot, 100 + kSpot};
  EXPECT_TRUE(user.WaitUntil([&] {
    const auto screen = CaptureScreen(stroke);
    for (int i = 0; i < kSpots; ++i) {
      if ((screen->PixelAt(i * kSpot + kSpot / 2, kSpot / 2) & 0xFFFFFF) != 0x1010C0u) return false;
    }
    return true;
  }));
}

}  // namespace
}  // namespace test
