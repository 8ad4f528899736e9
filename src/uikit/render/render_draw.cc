#include "uikit/render/render_draw.h"

#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>

#include "basalt/handles.h"
#include "contract/channels.h"
#include "framework/app_sdk.h"
#include "uikit/helper/monitors.h"
#include "uikit/render/crash_guard.h"
#include "uikit/render/render_log.h"
#include "uikit/render/target_size.h"

namespace {

using framework::AutoExclusiveLock;
using framework::Variant;

// A maximised window reaches this far beyond its screen.
constexpr hv::Insets kScreenMargin = {4, 4, 4, 4};

SIZE ScreenSize() {
  const RECT screen = hv::helper::GetPrimaryDisplayRect();
  return hv::IsEmpty(screen) ? SIZE{} : hv::SizeOf(hv::Inflate(screen, kScreenMargin));
}

std::string ToText(SIZE size) { return std::to_string(size.cx) + "x" + std::to_string(size.cy); }

// The targets are far larger than what is drawn on them, and software pays for every pixel.
class ScopedClip {
 public:
  ScopedClip(ID2D1RenderTarget& target, const RECT& rect) : target_(target) {
    const D2D1_RECT_F clip = ToRectF(rect);
    target_.PushAxisAlignedClip(&clip, D2D1_ANTIALIAS_MODE_ALIASED);
  }
  ScopedClip(const ScopedClip&) = delete;
  ScopedClip& operator=(const ScopedClip&) = delete;
  ~ScopedClip() { target_.PopAxisAlignedClip(); }

 private:
  ID2D1RenderTarget& target_;
};

bool IsWhole(float value) { return value == std::floor(value) && value >= 0; }

// Steps that lay no more than a bitmap at its own size, opaque, where its pixels are whole.
const draw_primitive::Bitmap* AsUnscaledBitmap(const DrawList& steps) {
  if (steps.size() != 1) return nullptr;
  const auto* step = std::get_if<draw_primitive::Bitmap>(&steps.front());
  if (!step || !step->bitmap || step->opacity != 1) return nullptr;
  const D2D1_RECT_F& to = step->destination;
  const D2D1_RECT_F& from = step->source;
  const D2D1_SIZE_U pixels = step->bitmap->GetPixelSize();
  const bool unscaled =
      from.right - from.left == to.right - to.left && from.bottom - from.top == to.bottom - to.top;
  // The destination may begin before the target does.
  const bool whole = to.left == std::floor(to.left) && to.top == std::floor(to.top) &&
                     IsWhole(from.left) && IsWhole(from.top) && IsWhole(from.right) &&
                     IsWhole(from.bottom);
  const bool inside = from.right <= pixels.width && from.bottom <= pixels.height;
  return unscaled && whole && inside ? step : nullptr;
}

RECT ToRect(const D2D1_RECT_F& rect) {
  return {static_cast<LONG>(rect.left), static_cast<LONG>(rect.top), static_cast<LONG>(rect.right),
          static_cast<LONG>(rect.bottom)};
}

// Steps that draw no more than a bitmap over all of `rect`, at its own size, give the bitmap's
// pixels. Since the list covers the piece, it starts on nothing, and what the media engine draws
// is opaque, as its target is cleared with the background colour first.
const draw_primitive::Bitmap* AsPlainCopy(const DrawList& steps, const RECT& rect) {
  const draw_primitive::Bitmap* step = AsUnscaledBitmap(steps);
  return step && ToRect(step->destination) == rect ? step : nullptr;
}

}  // namespace

HRESULT RenderDraw::EndDraw(ID2D1RenderTarget& target) { return target.EndDraw(nullptr, nullptr); }

RenderDraw::RenderDraw(const RenderConfig& config, EndDrawFunction end_draw)
    : config_(config),
      end_draw_(std::move(end_draw)),
      device_(RenderDevice::Get(config.uses_worker() ? D2D1_FACTORY_TYPE_MULTI_THREADED
                                                     : D2D1_FACTORY_TYPE_SINGLE_THREADED,
                                config.render_type)),
      lock_(device_.lock()) {}

bool RenderDraw::AttachWindow(IHVWin* window) {
  if (!window || d2d_target_win_) {
    ORVANE_LOG(Error) << "an error occurred.";
    return false;
  }
  ORVANE_LOG(Trace) << "pop_win = " << window;
  d2d_target_win_ = window;
  const AutoExclusiveLock lock(lock_);
  if (!CreateRenderTargets()) {
    d2d_target_win_.Reset();
    return false;
  }
  messages_.AddMessageHandler(window, hv::MessageId::kWindowState, &RenderDraw::TargetWin_OnSize);
  return true;
}

void RenderDraw::DettachWindow() {
  ORVANE_LOG(Trace) << "d2d_target_win_ = " << d2d_target_win_.Get();
  messages_.Clear();
  d2d_target_win_.Reset();
  const AutoExclusiveLock lock(lock_);
  ReleaseRenderTargets();
}

bool RenderDraw::ReCreateRenderTargets() {
  std::ostringstream targets;
  for (const auto& [key, entry] : video_render_targets_) {
    targets << " key[" << key << "] = " << entry.target.Get();
  }
  ORVANE_LOG(Trace) << "d2d_render_target_[" << d2d_render_target_.Get()
                    << "] d2d_compatible_render_target_[" << d2d_compatible_render_target_.Get()
                    << "] bitmap_width_ = " << bitmap_size_.cx
                    << " bitmap_height_ = " << bitmap_size_.cy << " " << targets.str();

  const AutoExclusiveLock lock(lock_);
  device_.Lose(generation_);
  ReleaseRenderTargets();
  return d2d_target_win_ && CreateRenderTargets();
}

RenderDraw::VideoTarget RenderDraw::GetVideoRenderTarget(RenderKey key, SIZE frame_size,
                                                         uint32_t level) {
  if (key == 0 || !d2d_render_target_) {
    ORVANE_LOG(Error) << (key == 0 ? "an error occurred." : "d2d_render_target_ is null");
    return {};
  }
  const auto found = video_render_targets_.find(key);
  const bool replaces = found != video_render_targets_.end();
  if (replaces && FitsInto(frame_size, found->second.size) && found->second.level == level) {
    return {found->second.target};
  }

  const SIZE default_size = DefaultTargetSize(key, level, ScreenSize());
  RENDER_LOG(Trace, key) << "frame: " << ToText(frame_size) << " default: " << ToText(default_size);
  const SIZE size = TargetSizeForFrame(frame_size, default_size, bitmap_size_);

  const AutoExclusiveLock lock(lock_);
  video_render_targets_.erase(key);
  const auto target = CreateCompatibleRenderTarget(size);
  if (!target) return {};
  video_render_targets_[key] = {target, size, level};
  return {target, replaces};
}

void RenderDraw::Upload(const xvisor::Texture& texture, ATL::CComPtr<ID2D1Bitmap>& bitmap) {
  const AutoExclusiveLock lock(lock_);
  const CrashGuard guard;
  const D2D1_SIZE_U size = {static_cast<UINT32>(texture.width()),
                            static_cast<UINT32>(texture.height())};
  const UINT32 pitch = size.width * sizeof(xvisor::Pixel);
  if (bitmap) {
    const D2D1_SIZE_U old_size = bitmap->GetPixelSize();
    if (old_size.width == size.width && old_size.height == size.height &&
        SUCCEEDED(bitmap->CopyFromMemory(nullptr, texture.pixels().data, pitch))) {
      return;
    }
  }

  bitmap.Reset();
  if (!d2d_render_target_) return;
  bitmap = device_.TakeBitmap({texture.width(), texture.height()});
  if (bitmap && FAILED(bitmap->CopyFromMemory(nullptr, texture.pixels().data, pitch))) {
    bitmap.Reset();
  }
}

HRESULT RenderDraw::DrawOnVideoTarget(ID2D1BitmapRenderTarget& target, SIZE size,
                                      uint32_t background, const std::function<void()>& draw) {
  const AutoExclusiveLock lock(lock_);
  target.BeginDraw();
  {
    const ScopedClip clip(target, hv::MakeRect({}, size));
    FillWithBackground(target, size, background);
    draw();
  }
  return end_draw_(target);
}

// Clear would do it, but under Wine each Clear on a device that lasts keeps memory until the
// device goes, and the device lasts as long as the process. Copying from a bitmap of the colour
// keeps nothing, and costs neither an allocation nor an upload at each frame.
void RenderDraw::FillWithBackground(ID2D1BitmapRenderTarget& target, SIZE size, uint32_t rgb) {
  ATL::CComPtr<ID2D1Bitmap> pixels;
  target.GetBitmap(pixels.Receive());
  ID2D1Bitmap* const background = BackgroundOf(rgb, size);
  if (!pixels || !background) return;
  const D2D1_POINT_2U at = {0, 0};
  const D2D1_RECT_U from = {0, 0, static_cast<UINT32>(size.cx), static_cast<UINT32>(size.cy)};
  pixels->CopyFromBitmap(&at, background, &from);
}

ID2D1Bitmap* RenderDraw::BackgroundOf(uint32_t rgb, SIZE size) {
  if (size.cx <= 0 || size.cy <= 0) return nullptr;
  ATL::CComPtr<ID2D1Bitmap>& kept = backgrounds_[rgb];
  const D2D1_SIZE_U had = kept ? kept->GetPixelSize() : D2D1_SIZE_U{};
  const SIZE has = {static_cast<LONG>(had.width), static_cast<LONG>(had.height)};
  if (FitsInto(size, has)) return kept;

  const SIZE grown = {std::max(size.cx, has.cx), std::max(size.cy, has.cy)};
  const std::vector<xvisor::Pixel> colour(static_cast<size_t>(grown.cx) * grown.cy,
                                          0xFF000000 | rgb);
  kept = device_.TakeBitmap(grown);
  const auto pitch = static_cast<UINT32>(grown.cx * sizeof(xvisor::Pixel));
  if (kept && FAILED(kept->CopyFromMemory(nullptr, colour.data(), pitch))) kept.Reset();
  return kept;
}

HRESULT RenderDraw::DrawCompatibleToDC(RenderKey key, HWND window, const RECT& rect,
                                       const DrawList& list) {
  return DrawCompatibleToDC(window, {{key, rect, list}});
}

HRESULT RenderDraw::DrawCompatibleToDC(HWND window, const std::vector<WindowPiece>& pieces,
                                       const Gate& gate) {
  if (pieces.empty()) return S_FALSE;
  const Gate show_all = [&](const Reveal& reveal) {
    std::vector<RenderKey> keys;
    for (const WindowPiece& piece : pieces) keys.push_back(piece.key);
    reveal(keys);
  };
  const Gate& pass = gate ? gate : show_all;
  return RunLocked(pieces.front().key, "DrawCompatibleToDC", [&] {
    const WindowPiece& piece = pieces.front();
    if (pieces.size() > 1 || piece.repainted_steps) return DrawPiecesOnWindow(window, pieces, pass);
    HRESULT result = DrawOnCompatibleRenderTarget(piece.rect, piece.list);
    if (FAILED(result)) ORVANE_LOG(Error) << "CompatibleRenderTargetDrawDC failed, hr = " << result;
    if (result != S_OK) return result;

    result = S_FALSE;
    pass([&](const std::vector<RenderKey>& keys) {
      if (keys.empty()) return;
      ForgetPresented(piece.key);
      result = DrawOnWindow(window, piece.rect);
      if (FAILED(result)) ORVANE_LOG(Error) << "DrawCompatibleToDC failed, hr = " << result;
    });
    return result;
  });
}

HRESULT RenderDraw::DrawCanvasToDC(RenderKey key, HDC dc, const RECT& rect, const DrawList& list) {
  return RunLocked(key, "DrawCanvasToDC", [&] {
    const HRESULT result = DrawOnDC(dc, rect, list);
    if (FAILED(result)) ORVANE_LOG(Error) << "D2DRenderTargetDrawDC failed, hr = " << result;
    return result;
  });
}

bool RenderDraw::CopyPresented(RenderKey key, const RECT& frame_rect, const RECT& area,
                               xvisor::Canvas& into) {
  const std::scoped_lock lock(presented_mutex_);
  const auto found = presented_.find(key);
  if (found == presented_.end() || found->second.rect != frame_rect ||
      hv::Intersect(area, frame_rect) != area || into.size() != hv::SizeOf(area)) {
    return false;
  }
  const Presented& presented = found->second;
  const xvisor::Pixels pixels = into.pixels();
  const int width = hv::Width(frame_rect);
  const int x = area.left - frame_rect.left;
  for (int row = 0; row < pixels.height; ++row) {
    const int y = area.top - frame_rect.top + row;
    std::copy_n(presented.pixels.data() + static_cast<ptrdiff_t>(y) * width + x, pixels.width,
                pixels.Row(row));
  }
  return true;
}

void RenderDraw::ForgetPresented(RenderKey key) {
  const std::scoped_lock lock(presented_mutex_);
  presented_.erase(key);
}

void RenderDraw::ReportFailure(CreationFailure reason, HRESULT result) {
  static bool reported = false;
  framework::IChannel* const statistics = orvane::GetAppChannel(contract::Channel::kStatistics);
  if (std::exchange(reported, true) || !statistics) return;

  const Variant details = Variant::Object(
      {{contract::statistics_channel::kFailedPart, std::to_string(static_cast<int>(reason))},
       {contract::statistics_channel::kFailureResult, std::to_string(result)}});
  statistics->Send(contract::statistics_channel::Code::kReport,
                   Variant::Object({{contract::statistics_channel::kEvent, "d2d_create_fail"},
                                    {contract::statistics_channel::kData, details}}));
}

bool RenderDraw::CreateRenderTargets() {
  generation_ = device_.generation();
  if (CreateDcTarget() && CreateCompositionBitmap()) return true;
  ReleaseRenderTargets();
  return false;
}

bool RenderDraw::CreateDcTarget() {
  d2d_render_target_ = device_.dc_target();
  if (!d2d_render_target_) {
    ORVANE_LOG(Error) << "no DC target, render_config_->render_type = " << config_.render_type;
    ReportFailure(CreationFailure::kDcTarget, E_FAIL);
    return false;
  }
  // Without it, before Direct2D 1.1, the pixels are read back through a device context.
  d2d_render_target_->QueryInterface(__uuidof(ID2D1DeviceContext), device_context_.ReceiveVoid());
  return true;
}

bool RenderDraw::CreateCompositionBitmap() {
  if (!UpdateBitmapSize()) {
    ORVANE_LOG(Error) << "d2d_compatible_render_target_[" << nullptr << "] ";
    ReportFailure(CreationFailure::kBitmapTarget, S_OK);
    return false;
  }
  d2d_compatible_render_target_ = CreateCompatibleRenderTarget(bitmap_size_);
  return d2d_compatible_render_target_ != nullptr;
}

ATL::CComPtr<ID2D1BitmapRenderTarget> RenderDraw::CreateCompatibleRenderTarget(SIZE size) {
  auto target = device_.TakeTarget(size);
  if (!target) ReportFailure(CreationFailure::kBitmapTarget, E_FAIL);
  return target;
}

void RenderDraw::ReleaseRenderTargets() {
  video_render_targets_.clear();
  d2d_compatible_render_target_.Reset();
  readable_.Reset();
  backgrounds_.clear();
  device_context_.Reset();
  d2d_render_target_.Reset();
  staging_.reset();
  bitmap_size_ = {};
  const std::scoped_lock presented_lock(presented_mutex_);
  presented_.clear();
}

// Covering the screen from the start means that resizing the window hardly ever reallocates.
bool RenderDraw::UpdateBitmapSize() {
  const SIZE screen = ScreenSize();
  RECT client = {};
  GetClientRect(d2d_target_win_->GetHwnd(), &client);
  const SIZE window = hv::SizeOf(client);
  const SIZE needed = {std::max({window.cx, screen.cx, bitmap_size_.cx}),
                       std::max({window.cy, screen.cy, bitmap_size_.cy})};
  const bool grows = needed != bitmap_size_;
  ORVANE_LOG(Trace) << (grows ? "update" : "skip") << ", window: " << ToText(window)
                    << " bitmap: " << ToText(bitmap_size_) << " screen: " << ToText(screen);
  bitmap_size_ = needed;
  return grows;
}

void RenderDraw::TargetWin_OnSize() {
  if (!d2d_render_target_) {
    ORVANE_LOG(Error) << "d2d_render_target_ is null";
    return;
  }
  if (!UpdateBitmapSize()) return;

  const AutoExclusiveLock lock(lock_);
  d2d_compatible_render_target_.Reset();
  d2d_compatible_render_target_ = CreateCompatibleRenderTarget(bitmap_size_);
}

HRESULT RenderDraw::RunLocked(RenderKey key, const char* operation,
                              const std::function<HRESULT()>& draw) {
  const DWORD asked = timeGetTime();
  const AutoExclusiveLock lock(lock_);
  const DWORD started = timeGetTime();
  const HRESULT result = [&] {
    const CrashGuard guard;
    return draw();
  }();

  if (!config_.traces_timing()) return result;
  if (started != asked) {
    RENDER_LOG(Trace, key) << operation << " lock takes " << started - asked << "ms";
  }
  RENDER_LOG(Trace, key) << operation << " takes " << timeGetTime() - started << "ms";
  return result;
}

HRESULT RenderDraw::DrawOnCompatibleRenderTarget(const RECT& rect, const DrawList& list) {
  if (!d2d_compatible_render_target_) {
    ORVANE_LOG(Error) << "DrawOnCompatibleRenderTarget: d2d_compatible_render_target_ is nullptr.";
    return S_FALSE;
  }
  ID2D1RenderTarget& target = *d2d_compatible_render_target_;
  target.BeginDraw();
  {
    const ScopedClip clip(target, rect);
    RunDrawList(list, target);
  }
  return end_draw_(target);
}

// Each drawing that ends on a device context waits until its pixels can be read, and in software
// that wait costs more than the drawing. So the pieces are put together in one bitmap of the area
// that they span, which is read once, and GDI copies each of them to the window.
//
// A repaint needs what lies under the elements that HV paints itself. Where a piece says which
// those are, they are laid on after Direct2D has ended, and the pixels beneath them are kept, so
// that a repaint copies them rather than waits here for Direct2D.
HRESULT RenderDraw::DrawPiecesOnWindow(HWND window, const std::vector<WindowPiece>& pieces,
                                       const Gate& gate) {
  if (!d2d_render_target_) {
    ORVANE_LOG(Error) << "DrawPiecesOnWindow: d2d_render_target_ is nullptr.";
    return S_FALSE;
  }
  if (!IsWindow(window)) {
    ORVANE_LOG(Error) << "DrawOnWindow: ::IsWindow(target_wnd) is false.";
    return S_FALSE;
  }
  RECT bounds = pieces.front().rect;
  for (const WindowPiece& piece : pieces) UnionRect(&bounds, &bounds, &piece.rect);
  const SIZE size = hv::SizeOf(bounds);
  if (!staging_ || !FitsInto(size, staging_->size())) staging_.emplace(size.cx, size.cy);

  const std::vector<DrawList> steps = StagedSteps(pieces);
  const HRESULT staged = PrepareReadBack(size) ? ReadPieces(pieces, steps, bounds)
                                               : DrawPiecesOnStaging(pieces, steps, bounds);
  if (staged != S_OK) return staged;

  const POINT staged_at = hv::OriginOf(bounds);
  gate([&](const std::vector<RenderKey>& keys) {
    std::vector<RECT> shown;
    for (const WindowPiece& piece : pieces) {
      if (std::ranges::find(keys, piece.key) == keys.end()) continue;
      IsKept(piece, pieces) ? KeepPresented(piece, staged_at) : ForgetPresented(piece.key);
      shown.push_back(piece.rect);
    }
    ShowStaged(window, shown, staged_at);
  });
  return S_OK;
}

// Each copy to a window costs far more than its pixels, so the pieces go in one copy, clipped to
// them, which leaves whatever lies between them as it is.
void RenderDraw::ShowStaged(HWND window, const std::vector<RECT>& pieces, POINT staged_at) {
  if (pieces.empty()) return;
  RECT bounds = pieces.front();
  const basalt::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  for (const RECT& piece : pieces) {
    UnionRect(&bounds, &bounds, &piece);
    const basalt::UniqueRegion part(CreateRectRgnIndirect(&piece));
    CombineRgn(region.Get(), region.Get(), part.Get(), RGN_OR);
  }
  const basalt::WindowDC dc(window);
  SelectClipRgn(dc.Get(), region.Get());
  BitBlt(dc.Get(), bounds.left, bounds.top, hv::Width(bounds), hv::Height(bounds),
         staging_->Handle(), bounds.left - staged_at.x, bounds.top - staged_at.y, SRCCOPY);
  // A window of its own device context would keep the clip.
  SelectClipRgn(dc.Get(), nullptr);
}

bool RenderDraw::OverlapsAnother(const WindowPiece& piece, const std::vector<WindowPiece>& pieces) {
  return std::ranges::any_of(pieces, [&](const WindowPiece& other) {
    return &other != &piece && !hv::IsEmpty(hv::Intersect(other.rect, piece.rect));
  });
}

// Laid on afterwards, an overlay would cover a piece that was drawn over it.
bool RenderDraw::IsKept(const WindowPiece& piece, const std::vector<WindowPiece>& pieces) {
  return piece.repainted_steps && !OverlapsAnother(piece, pieces);
}

std::vector<DrawList> RenderDraw::StagedSteps(const std::vector<WindowPiece>& pieces) {
  std::vector<DrawList> steps;
  for (const WindowPiece& piece : pieces) {
    const DrawList& list = piece.list;
    steps.push_back(IsKept(piece, pieces)
                        ? DrawList(list.begin(), list.begin() + *piece.repainted_steps)
                        : list);
  }
  return steps;
}

HRESULT RenderDraw::DrawPiecesOnStaging(const std::vector<WindowPiece>& pieces,
                                        const std::vector<DrawList>& steps, const RECT& bounds) {
  const RECT staged = hv::MakeRect({}, hv::SizeOf(bounds));
  if (const HRESULT bound = d2d_render_target_->BindDC(staging_->Handle(), &staged);
      FAILED(bound)) {
    return bound;
  }
  const D2D1_MATRIX_3X2_F to_staging = D2D1::Matrix3x2F::Translation(
      static_cast<float>(-bounds.left), static_cast<float>(-bounds.top));
  d2d_render_target_->BeginDraw();
  for (size_t i = 0; i < pieces.size(); ++i) {
    d2d_render_target_->SetTransform(to_staging);
    const ScopedClip clip(*d2d_render_target_, pieces[i].rect);
    RunDrawList(steps[i], *d2d_render_target_, to_staging);
  }
  if (const HRESULT result = end_draw_(*d2d_render_target_); result != S_OK) return result;
  GdiFlush();
  return S_OK;
}

bool RenderDraw::PrepareReadBack(SIZE size) {
  if (!device_context_) return false;
  if (readable_) {
    const D2D1_SIZE_U had = readable_->GetPixelSize();
    if (FitsInto(size, {static_cast<LONG>(had.width), static_cast<LONG>(had.height)})) return true;
  }
  readable_.Reset();
  readable_ = device_.TakeReadable(size);
  return readable_ != nullptr;
}

// In software a pass of Direct2D over a piece costs far more than a copy of its pixels, and
// reading a bitmap back costs by the size of the bitmap, whatever part of it is read. So the pieces
// are put together in the bitmap that is read, of their bounds, a video at its own size copied
// there and the rest drawn, and that bitmap is read once.
HRESULT RenderDraw::ReadPieces(const std::vector<WindowPiece>& pieces,
                               const std::vector<DrawList>& steps, const RECT& bounds) {
  // What lies beyond the composition bitmap is outside the window as well.
  const POINT staged_at = hv::OriginOf(bounds);
  const RECT in_window = hv::Offset(hv::MakeRect({}, bitmap_size_), POINT{} - staged_at);
  const auto staged_part = [&](const WindowPiece& piece) {
    return hv::Intersect(hv::Offset(piece.rect, POINT{} - staged_at), in_window);
  };
  if (hv::IsEmpty(hv::Intersect(hv::MakeRect({}, hv::SizeOf(bounds)), in_window))) return S_OK;

  // Copies may go in any order, as long as each lies apart from all the others.
  std::vector<bool> copied(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    const RECT& rect = pieces[i].rect;
    const draw_primitive::Bitmap* video = AsPlainCopy(steps[i], rect);
    const RECT part = staged_part(pieces[i]);
    if (!video || OverlapsAnother(pieces[i], pieces) || hv::IsEmpty(part)) continue;
    const POINT from =
        POINT{static_cast<LONG>(video->source.left), static_cast<LONG>(video->source.top)} +
        (hv::OriginOf(part) + staged_at - hv::OriginOf(rect));
    const HRESULT result =
        Copy(*readable_, hv::OriginOf(part), *video->bitmap, hv::MakeRect(from, hv::SizeOf(part)));
    if (FAILED(result)) return result;
    copied[i] = true;
  }
  const D2D1_MATRIX_3X2_F to_staging = D2D1::Matrix3x2F::Translation(
      static_cast<float>(-staged_at.x), static_cast<float>(-staged_at.y));
  const auto draw = [&](ID2D1RenderTarget& target) {
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (copied[i]) continue;
      target.SetTransform(to_staging);
      const ScopedClip clip(target, pieces[i].rect);
      RunDrawList(steps[i], target, to_staging);
    }
    target.SetTransform(D2D1::Matrix3x2F::Identity());
  };
  const auto read = [&](HDC pixels) {
    for (const WindowPiece& piece : pieces) {
      const RECT rect = staged_part(piece);
      BitBlt(staging_->Handle(), rect.left, rect.top, hv::Width(rect), hv::Height(rect), pixels,
             rect.left, rect.top, SRCCOPY);
    }
    GdiFlush();
  };
  return device_.Read(*readable_, draw, read, end_draw_);
}

HRESULT RenderDraw::Copy(ID2D1Bitmap& into, POINT at, ID2D1Bitmap& from, const RECT& source) {
  const D2D1_POINT_2U point = {static_cast<UINT32>(at.x), static_cast<UINT32>(at.y)};
  const D2D1_RECT_U rect = {static_cast<UINT32>(source.left), static_cast<UINT32>(source.top),
                            static_cast<UINT32>(source.right), static_cast<UINT32>(source.bottom)};
  const HRESULT result = into.CopyFromBitmap(&point, &from, &rect);
  if (FAILED(result)) ORVANE_LOG(Error) << "CopyFromBitmap failed, hr = " << result;
  return result;
}

// Keeps what the piece's repainted steps drew, then lays its overlays on the staging bitmap.
void RenderDraw::KeepPresented(const WindowPiece& piece, POINT staged_at) {
  const RECT& rect = piece.rect;
  const xvisor::Pixels staged = staging_->pixels();
  {
    const std::scoped_lock lock(presented_mutex_);
    Presented& presented = presented_[piece.key];
    presented.rect = rect;
    presented.pixels.resize(static_cast<size_t>(hv::Width(rect)) * hv::Height(rect));
    for (int y = 0; y < hv::Height(rect); ++y) {
      std::copy_n(staged.Row(rect.top - staged_at.y + y) + (rect.left - staged_at.x),
                  hv::Width(rect),
                  presented.pixels.data() + static_cast<ptrdiff_t>(y) * hv::Width(rect));
    }
  }
  const xvisor::Canvas::State state(*staging_);
  staging_->Translate(-staged_at.x, -staged_at.y);
  staging_->ClipRect(rect);
  for (const Overlay& overlay : piece.overlays) {
    if (overlay.picture) staging_->DrawTexture(*overlay.picture, overlay.place);
  }
}

HRESULT RenderDraw::DrawOnWindow(HWND window, const RECT& rect) {
  ATL::CComPtr<ID2D1Bitmap> composed;
  d2d_compatible_render_target_->GetBitmap(composed.Receive());
  if (!composed) {
    ORVANE_LOG(Error) << "DrawOnWindow: (d2d_render_target_ && bitmap) is false.";
    return S_FALSE;
  }
  if (!IsWindow(window)) {
    ORVANE_LOG(Error) << "DrawOnWindow: ::IsWindow(target_wnd) is false.";
    return S_FALSE;
  }
  const basalt::WindowDC dc(window);
  const D2D1_RECT_F destination = ToRectF(hv::MakeRect({}, hv::SizeOf(rect)));
  return DrawOnDC(dc.Get(), rect, {draw_primitive::Bitmap{composed, destination, ToRectF(rect)}});
}

HRESULT RenderDraw::DrawOnDC(HDC dc, const RECT& rect, const DrawList& list) {
  if (!d2d_render_target_) {
    ORVANE_LOG(Error) << "DrawOnDC: d2d_render_target_ is nullptr.";
    return S_FALSE;
  }
  // Without a new binding, drawing would go to the device context of the previous call.
  if (const HRESULT bound = d2d_render_target_->BindDC(dc, &rect); FAILED(bound)) return bound;
  d2d_render_target_->BeginDraw();
  if (!CopyToBoundDC(list, hv::SizeOf(rect))) RunDrawList(list, *d2d_render_target_);
  return end_draw_(*d2d_render_target_);
}

// Under Wine the first pass of Direct2D over any pixels costs the graphics stack beneath it a
// buffer of 64 MB, which stays as long as the device does. A repaint of video mostly lays a bitmap
// at its own size, which the DC target's own bitmap takes as a copy, without a pass.
bool RenderDraw::CopyToBoundDC(const DrawList& list, SIZE size) {
  const draw_primitive::Bitmap* step = device_context_ ? AsUnscaledBitmap(list) : nullptr;
  if (!step) return false;
  ATL::CComPtr<ID2D1Image> image;
  device_context_->GetTarget(image.Receive());
  ATL::CComPtr<ID2D1Bitmap> bound;
  if (image) image->QueryInterface(__uuidof(ID2D1Bitmap), bound.ReceiveVoid());
  if (!bound) return false;
  const RECT to = ToRect(step->destination);
  const RECT shown = hv::Intersect(to, hv::MakeRect({}, size));
  if (hv::IsEmpty(shown)) return true;
  const POINT from = hv::OriginOf(ToRect(step->source)) + (hv::OriginOf(shown) - hv::OriginOf(to));
  return SUCCEEDED(
      Copy(*bound, hv::OriginOf(shown), *step->bitmap, hv::MakeRect(from, hv::SizeOf(shown))));
}
