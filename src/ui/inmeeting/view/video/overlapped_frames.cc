/*
 * Picks a fixed list of frame names by the type of the tile, and registers with the render those
 * frames that exist at the time of the call. An entry's scope decides where its name is searched:
 * under the tile, under the layout's host, or under the root frame found from that host. The calls
 * run in list order, so an entry's line is its place in the stack. Nothing is remembered between
 * calls.
 */
#include "ui/inmeeting/view/video/overlapped_frames.h"

#include <span>
#include <string_view>

#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using contract::video_item::Type;

enum class Scope { kWindow, kLayout, kTile };

// An entry that gives only a name is searched in the whole window and drawn with opacity 1.
struct Overlay {
  std::wstring_view name;
  Scope scope = Scope::kWindow;
  float opacity = 1;
};

constexpr float kWatermarkOpacity = 0.25f;

// Each list runs from the bottom to the top. The chat's bullets and the greeting have no line:
// they float in windows of their own over the video, which the system composes.
constexpr Overlay kOverSmallTile[] = {
    {L"waitingFrame", Scope::kTile},
    {L"pauseTips", Scope::kTile},
    {L"infoFrame", Scope::kTile},
    {L"SmallVideoItemFrame", Scope::kTile},
    {L"multiScreenLockBtn", Scope::kTile},
    {L"recordStateFrame"},
    {L"LeftMaskArea"},
    {L"RightMaskArea"},
    {L"TopMaskArea"},
    {L"BottomMaskArea"},
    {L"videoPageUpButton"},
    {L"videoPageDownButton"},
    {L"rightVideoPageUpButton"},
    {L"rightVideoPageDownButton"},
    {L"toolbarTop"},
    {L"toolbarBottom"},
    {L"StatusBarFrame"},
    {L"videoDebugInfoStatic", Scope::kTile},
};

constexpr Overlay kOverGridTile[] = {
    {L"pauseTips", Scope::kTile},
    {L"infoFrame", Scope::kTile},
    {L"waitingFrame", Scope::kTile},
    {L"tileCorners", Scope::kTile},
    {L"hightlightFrame", Scope::kTile},
    {L"multiScreenLockBtn", Scope::kTile},
    {L"gridVideoPagePrevButton"},
    {L"gridVideoPageNextButton"},
    {L"SwitchSimBtn"},
    {L"handsupButton"},
    {L"toolbarBottom"},
    {L"toolbarTop"},
    {L"recordStateFrame"},
    {L"videoBrandMark", Scope::kLayout},
    {L"videoDebugInfoStatic", Scope::kTile},
};

// Both watermarks stand above the tile's tips and below the toolbars; moving a line changes what
// covers what.
constexpr Overlay kOverBigTile[] = {
    {L"waitingFrame", Scope::kTile},
    {L"pauseTips", Scope::kTile},
    {L"infoFrame", Scope::kTile},
    {L"videoPageExpandButtonTop"},
    {L"videoPageFoldButtonRight"},
    {L"videoPageExpandButtonRight"},
    {L"handsupButton"},
    {L"cooperationViewFrame"},
    {L"multiWaterMarkFrame", Scope::kWindow, kWatermarkOpacity},
    {L"waterMarkFrame", Scope::kWindow, kWatermarkOpacity},
    {L"toolbarBottom"},
    {L"toolbarTop"},
    {L"StatusBarFrame"},
    {L"videoBrandMark", Scope::kLayout},
    {L"recordStateFrame"},
    {L"LockButton"},
    {L"UnLockButton"},
    {L"SwitchSimBtn"},
    {L"videoDebugInfoStatic", Scope::kTile},
};

std::span<const Overlay> OverlaysOf(Type type) {
  switch (type) {
    case Type::kSmall:
      return kOverSmallTile;
    case Type::kGrid:
      return kOverGridTile;
    case Type::kBig:
      return kOverBigTile;
  }
  // A type outside the cases gets an empty span, with which the caller's loop adds nothing.
  return {};
}

}  // namespace

void AddOverlappedFrames(VideoRender& render, RenderKey key, Type type, IHVFrame* tile,
                         IHVFrame* host) {
  IHVFrame* const window = hv::helper::GetRootFrame(host);
  for (const auto& [name, scope, opacity] : OverlaysOf(type)) {
    // Tile parts have the same names in one tile as in the next, so they are searched under this
    // tile alone; a search from the window could find a neighbour's.
    IHVFrame* const root = scope == Scope::kTile ? tile : scope == Scope::kLayout ? host : window;
    // Each window has only some of them.
    if (const auto frame = FindOptionalChild<IHVFrame>(root, name))
      render.AddOverlappedFrame(key, frame, opacity);
  }
}
