/*
 * Finds the tiles in the shown windows and judges them by pixels captured from the screen, not by
 * what their elements claim. The lookups share one walk over the shown frames, and the waiting for
 * video rests on the brightness of single captured points.
 */
#include "support/client/stage_pixels.h"

#include "support/gui/screen.h"
#include "ui/inmeeting/view/video/video_item.h"
#include "uikit/element/element_helpers.h"

namespace test {
namespace {

Frames ShownTiles() {
  Frames tiles;
  for (const auto& window : ShownWindows()) {
    for (const auto& frame : ShownSubtree(window)) {
      if (ATL::QueryAs<IZRVideoViewItem>(frame)) tiles.push_back(frame);
    }
  }
  return tiles;
}

}  // namespace

hv::Ref<IHVFrame> FindTile(std::wstring_view name) {
  hv::Ref<IHVFrame> found;
  for (const auto& tile : ShownTiles()) {
    if (FindChildStatic(tile, L"nickName")->GetText() != name) continue;
    // Only a wider tile replaces the one found, so the first of equals stays; without a match the
    // result is null.
    if (!found || tile->GetWidth() > found->GetWidth()) found = tile;
  }
  return found;
}

int CountTiles() { return static_cast<int>(ShownTiles().size()); }

xvisor::TexturePtr PixelsOf(IHVFrame* frame) { return CaptureScreen(frame->GetScreenRect()); }

xvisor::Color ColorAt(IHVFrame* frame, POINT point) {
  const POINT on_screen = hv::OriginOf(frame->GetScreenRect()) + point;
  return CaptureScreen(hv::MakeRect(on_screen, {1, 1}))->PixelAt(0, 0);
}

int ShareOfChangedPixels(const xvisor::Texture& a, const xvisor::Texture& b) {
  int changed = 0;
  int sampled = 0;
  // Takes every third pixel both ways, about one in nine, so a change between the samples goes
  // unseen.
  for (int y = 0; y < a.size().cy; y += 3) {
    for (int x = 0; x < a.size().cx; x += 3, ++sampled)
      changed += a.PixelAt(x, y) != b.PixelAt(x, y);
  }
  // Rounds up, so 0 means that no sample differs: 1 changed of 10000 gives (100 + 9999) / 10000 =
  // 1.
  return (changed * 100 + sampled - 1) / sampled;
}

int CountPixels(IHVFrame* frame, bool (*matches)(int red, int green, int blue)) {
  const xvisor::TexturePtr picture = PixelsOf(frame);
  int count = 0;
  for (int y = 0; y < picture->size().cy; ++y) {
    for (int x = 0; x < picture->size().cx; ++x) {
      const xvisor::Color color = picture->PixelAt(x, y);
      count += matches(color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF);
    }
  }
  return count;
}

bool HasPicture(IHVFrame* tile) {
  if (!tile) return false;
  // Two points above where an avatar would be, as one may lie on a slide's text.
  const SIZE size = hv::SizeOf(tile->GetScreenRect());
  const auto is_bright = [&](int y) {
    // Judges by the green channel alone, at 35% of the width.
    return (ColorAt(tile, {size.cx * 7 / 20, y}) >> 8 & 0xFF) > 0x50;
  };
  return is_bright(size.cy / 16) || is_bright(size.cy / 7);
}

// Tile by tile, because a full page takes its time where Direct2D runs in software.
void WaitForVideo(Driver& user, Driver::Where where) {
  user.WaitUntil([] { return CountTiles() > 0; }, where);
  // The tiles are listed once, so one that appears during the waiting is not waited for. A hidden
  // video area counts as done.
  for (const auto& tile : ShownTiles()) {
    const hv::Ref<IHVFrame> video = FindChildFrame(tile, L"videoFrame");
    user.WaitUntil([&] { return !video->IsVisible() || HasPicture(tile); }, where);
  }
}

}  // namespace test
