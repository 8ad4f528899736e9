#include "window/layered_patches.h"

#include <algorithm>
#include <climits>

#include "hv/geometry.h"

namespace hv {
namespace {

constexpr size_t kMostPatches = 4;
constexpr long kShareOfWindow = 16;  // The most that all patches together cover.
constexpr UINT kSettleMs = 250;      // After the last change, the window is presented whole.
constexpr UINT_PTR kSettleTimer = 1;
constexpr uint32_t kOpaque = 255;

long AreaOf(const RECT& rect) { return IsEmpty(rect) ? 0 : long{Width(rect)} * Height(rect); }

RECT Union(const RECT& a, const RECT& b) {
  RECT both = {};
  UnionRect(&both, &a, &b);
  return both;
}

bool Overlap(const RECT& a, const RECT& b) { return !IsEmpty(Intersect(a, b)); }

template <typename T>
xvisor::PixelSpan<T> Part(xvisor::PixelSpan<T> pixels, const RECT& rect) {
  return {pixels.Row(rect.top) + rect.left, Width(rect), Height(rect), pixels.stride};
}

// `covers` with room to grow on each side where it has grown past `was` (every side of a new
// patch), so that a stroke goes on within its patch for a while instead of presenting it whole at
// each step: the room is half the patch's length that way, and at least kLeastRoom.
RECT WithRoom(const RECT& covers, const RECT& was, const RECT& bounds) {
  constexpr long kLeastRoom = 32;
  const bool fresh = IsEmpty(was);
  const long across = std::max(kLeastRoom, long{Width(covers)} / 2);
  const long down = std::max(kLeastRoom, long{Height(covers)} / 2);
  RECT room = covers;
  if (fresh || covers.left < was.left) room.left -= across;
  if (fresh || covers.right > was.right) room.right += across;
  if (fresh || covers.top < was.top) room.top -= down;
  if (fresh || covers.bottom > was.bottom) room.bottom += down;
  return Intersect(room, bounds);
}

// Over shown pixel S, the patch P gives P + (1 - Pa) S, which is to equal N + (1 - Na) B for the
// new pixel N over whatever B lies beneath, where S = Old + (1 - Olda) B. So 1 - Pa is
// (1 - Na) / (1 - Olda), and P is N - (1 - Pa) Old: possible wherever Na is not below Olda.
bool PatchPixel(uint32_t now, uint32_t shown, uint32_t& patch) {
  if (now == shown) {
    patch = 0;
    return true;
  }
  const uint32_t now_alpha = now >> 24;
  const uint32_t shown_alpha = shown >> 24;
  if (now_alpha < shown_alpha) return false;
  if (now_alpha == kOpaque) {
    patch = now;
    return true;
  }
  // In 255ths: what of the old picture still shows through the patch.
  const uint32_t through = (kOpaque - now_alpha) * kOpaque / (kOpaque - shown_alpha);
  patch = (kOpaque - through) << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const int channel = static_cast<int>((now >> shift) & 0xFF) -
                        static_cast<int>((((shown >> shift) & 0xFF) * through + 127) / kOpaque);
    patch |= static_cast<uint32_t>(std::clamp(channel, 0, static_cast<int>(kOpaque - through)))
             << shift;
  }
  return true;
}

}  // namespace

void CALLBACK LayeredPatches::OnSettleTimer(HWND patch, UINT, UINT_PTR, DWORD) {
  KillTimer(patch, kSettleTimer);
  if (auto* patches = reinterpret_cast<LayeredPatches*>(GetWindowLongPtrW(patch, GWLP_USERDATA))) {
    patches->settle_();
  }
}

bool MakePatch(xvisor::ConstPixels now, xvisor::ConstPixels shown, xvisor::Pixels patch) {
  for (int y = 0; y < patch.height; ++y) {
    const uint32_t* now_row = now.Row(y);
    const uint32_t* shown_row = shown.Row(y);
    uint32_t* patch_row = patch.Row(y);
    for (int x = 0; x < patch.width; ++x) {
      if (!PatchPixel(now_row[x], shown_row[x], patch_row[x])) return false;
    }
  }
  return true;
}

bool LayeredPatches::Show(HWND window, const xvisor::Canvas& now, const RECT& changed) {
  RECT bounds = {};
  GetWindowRect(window, &bounds);
  const long area = AreaOf(bounds);
  if (area < kLeastWindowArea || !shown_ || shown_->size() != now.size() ||
      now.size() != SizeOf(bounds)) {
    return false;
  }
  long covered = 0;
  for (const Patch& patch : patches_) covered += AreaOf(patch.rect);
  RECT covers = {};
  const long most = area / kShareOfWindow - covered;
  Patch* patch = Choose(changed, most, covers);
  if (!patch) return false;
  if (covers == patch->rect) {
    if (!Refresh(*patch, now, changed)) return false;
  } else {
    const RECT roomy = WithRoom(covers, patch->rect, {0, 0, now.width(), now.height()});
    const bool room_is_free =
        AreaOf(roomy) - AreaOf(patch->rect) <= most &&
        std::none_of(patches_.begin(), patches_.end(), [&](const Patch& other) {
          return &other != patch && Overlap(other.rect, roomy) && !Overlap(other.rect, covers);
        });
    if (!Present(*patch, window, now, room_is_free ? roomy : covers)) return false;
    covers = patch->rect;
  }
  // Patches that the grown one now overlaps would show their part twice.
  for (Patch& other : patches_) {
    if (&other == patch || !Overlap(other.rect, covers)) continue;
    ShowWindow(other.window.Get(), SW_HIDE);
    other.rect = {};
    other.pixels.reset();
  }
  SetTimer(patch->window.Get(), kSettleTimer, kSettleMs, &OnSettleTimer);
  return true;
}

LayeredPatches::Patch* LayeredPatches::Choose(const RECT& changed, long most, RECT& covers) {
  Patch* best = nullptr;
  long least_growth = LONG_MAX;
  for (Patch& patch : patches_) {
    if (IsEmpty(patch.rect)) continue;
    RECT grown = Union(patch.rect, changed);
    // Until no other patch overlaps it, since each that it takes in grows it further.
    for (bool grew = true; grew;) {
      grew = false;
      for (const Patch& other : patches_) {
        const RECT more = Union(grown, other.rect);
        if (Overlap(other.rect, grown) && !(more == grown)) {
          grown = more;
          grew = true;
        }
      }
    }
    const long growth = AreaOf(grown) - AreaOf(patch.rect);
    if (growth < least_growth && growth <= most) {
      best = &patch;
      least_growth = growth;
      covers = grown;
    }
  }
  // A patch of its own, unless growing one costs less.
  if (least_growth <= AreaOf(changed) || AreaOf(changed) > most) return best;
  for (Patch& patch : patches_) {
    if (IsEmpty(patch.rect) && !std::any_of(patches_.begin(), patches_.end(), [&](const Patch& o) {
          return Overlap(o.rect, changed);
        })) {
      covers = changed;
      return &patch;
    }
  }
  if (patches_.size() < kMostPatches &&
      std::none_of(patches_.begin(), patches_.end(),
                   [&](const Patch& other) { return Overlap(other.rect, changed); })) {
    covers = changed;
    return &patches_.emplace_back();
  }
  return best;
}

bool LayeredPatches::Present(Patch& patch, HWND window, const xvisor::Canvas& now,
                             const RECT& rect) {
  auto pixels = std::make_unique<xvisor::Canvas>(Width(rect), Height(rect));
  if (!pixels->Handle() || !MakePatch(Part(now.pixels(), rect),
                                      Part(shown_->pixels().AsConst(), rect), pixels->pixels())) {
    return false;
  }
  if (!patch.window) {
    // Clicks go through it to the window beneath, and it never takes the focus.
    constexpr DWORD kExStyle =
        WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
    const DWORD topmost = GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST;
    patch.window.Reset(CreateWindowExW(kExStyle | topmost, L"STATIC", nullptr, WS_POPUP, 0, 0, 0, 0,
                                       window, nullptr, nullptr, nullptr));
    if (!patch.window) return false;
    SetWindowLongPtrW(patch.window.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  RECT bounds = {};
  GetWindowRect(window, &bounds);
  const POINT at = OriginOf(bounds) + OriginOf(rect);
  const SIZE size = SizeOf(rect);
  const POINT from = {};
  const BLENDFUNCTION blend = {
      .BlendOp = AC_SRC_OVER, .SourceConstantAlpha = kOpaque, .AlphaFormat = AC_SRC_ALPHA};
  const UPDATELAYEREDWINDOWINFO info = {.cbSize = sizeof(UPDATELAYEREDWINDOWINFO),
                                        .pptDst = &at,
                                        .psize = &size,
                                        .hdcSrc = pixels->Handle(),
                                        .pptSrc = &from,
                                        .pblend = &blend,
                                        .dwFlags = ULW_ALPHA};
  if (!UpdateLayeredWindowIndirect(patch.window.Get(), &info)) return false;
  if (IsEmpty(patch.rect)) {
    // Just above the window, and so below whatever lies over it.
    const HWND above = GetWindow(window, GW_HWNDPREV);
    const UINT in_place = above == patch.window.Get() ? SWP_NOZORDER : 0;
    SetWindowPos(patch.window.Get(), above ? above : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW | in_place);
  }
  patch.rect = rect;
  patch.pixels = std::move(pixels);
  return true;
}

bool LayeredPatches::Refresh(Patch& patch, const xvisor::Canvas& now, const RECT& changed) {
  const POINT origin = OriginOf(patch.rect);
  const RECT dirty = Offset(changed, {-origin.x, -origin.y});
  if (!MakePatch(Part(now.pixels(), changed), Part(shown_->pixels().AsConst(), changed),
                 Part(patch.pixels->pixels(), dirty))) {
    return false;
  }
  const POINT from = {};
  const BLENDFUNCTION blend = {
      .BlendOp = AC_SRC_OVER, .SourceConstantAlpha = kOpaque, .AlphaFormat = AC_SRC_ALPHA};
  const UPDATELAYEREDWINDOWINFO info = {.cbSize = sizeof(UPDATELAYEREDWINDOWINFO),
                                        .hdcSrc = patch.pixels->Handle(),
                                        .pptSrc = &from,
                                        .pblend = &blend,
                                        .dwFlags = ULW_ALPHA,
                                        .prcDirty = &dirty};
  return UpdateLayeredWindowIndirect(patch.window.Get(), &info);
}

RECT LayeredPatches::Patched() const {
  RECT all = {};
  for (const Patch& patch : patches_) all = Union(all, patch.rect);
  return all;
}

void LayeredPatches::Hide() {
  for (Patch& patch : patches_) {
    if (IsEmpty(patch.rect)) continue;
    KillTimer(patch.window.Get(), kSettleTimer);
    ShowWindow(patch.window.Get(), SW_HIDE);
    patch.rect = {};
    patch.pixels.reset();
  }
}

void LayeredPatches::Presented(const xvisor::Canvas& now, const RECT& rect) {
  if (now.width() * now.height() < kLeastWindowArea) return shown_.reset();
  const bool whole = !shown_ || shown_->size() != now.size();
  if (whole) shown_ = std::make_unique<xvisor::Canvas>(now.width(), now.height());
  const RECT part = whole || IsEmpty(rect) ? RECT{0, 0, now.width(), now.height()} : rect;
  const xvisor::ConstPixels from = Part(now.pixels(), part);
  const xvisor::Pixels to = shown_->pixels();
  for (int y = 0; y < from.height; ++y) {
    std::copy_n(from.Row(y), from.width, to.Row(part.top + y) + part.left);
  }
}

void LayeredPatches::Clear() {
  shown_.reset();
  patches_.clear();
}

}  // namespace hv
