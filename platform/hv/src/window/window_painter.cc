#include "window/window_painter.h"

#include <utility>

#include "basalt/handles.h"

namespace hv {
namespace {

constexpr Color kOpaqueBase = 0xFFFFFFFF;
constexpr Color kClear = 0;
// Nobody sees it, but the system no longer lets the pointer through.
constexpr Color kAlmostClear = 0x01000000;

class ScopedPaint {
 public:
  explicit ScopedPaint(HWND hwnd) : hwnd_(hwnd) { BeginPaint(hwnd, &paint_); }
  ScopedPaint(const ScopedPaint&) = delete;
  ScopedPaint& operator=(const ScopedPaint&) = delete;
  ~ScopedPaint() { EndPaint(hwnd_, &paint_); }

  HDC dc() const { return paint_.hdc; }

 private:
  const HWND hwnd_;
  PAINTSTRUCT paint_ = {};
};

std::vector<RECT> InvalidRectsOf(HWND hwnd) {
  const basalt::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  GetUpdateRgn(hwnd, region.Get(), FALSE);
  DirtyArea area;
  area.Add(region.Get());
  return area.Take();
}

}  // namespace

void WindowPainter::SetBlending(const Blending& blending) {
  const Blending old = std::exchange(blending_, blending);
  if (blending.per_pixel_alpha != old.per_pixel_alpha) {
    // The two ways of layering exclude each other until the style has been cleared.
    native_.SetExStyleBits(WS_EX_LAYERED, false);
    presented_to_ = nullptr;
  }
  if (blending.click_through != old.click_through) {
    native_.SetExStyleBits(WS_EX_TRANSPARENT, blending.click_through);
  }
  const bool layered = blending.per_pixel_alpha || blending.click_through || blending.opacity < 255;
  native_.SetExStyleBits(WS_EX_LAYERED, layered);
  if (!native_.handle()) return;

  if (blending.per_pixel_alpha != old.per_pixel_alpha ||
      blending.solid_to_pointer != old.solid_to_pointer) {
    DropBuffer();
    root_.Invalidate();
  }
  if (blending.per_pixel_alpha) {
    PresentLayered({});
  } else if (layered) {
    SetLayeredWindowAttributes(native_.handle(), 0, static_cast<BYTE>(blending.opacity), LWA_ALPHA);
  }
}

void WindowPainter::Invalidate(const RECT& rect) {
  if (blending_.per_pixel_alpha) {
    dirty_.Add(rect);
  } else if (native_.handle() && IsWindowVisible(native_.handle())) {
    // Each change is a call to the system. A hidden window has nothing on the screen to mend,
    // and the system hands it all to be painted when it is shown.
    InvalidateRect(native_.handle(), &rect, FALSE);
  }
}

void WindowPainter::OnPaintMessage() {
  root_.EnsureLayout();
  const HWND hwnd = native_.handle();
  if (!hwnd) return;
  // Such a window is presented in Flush. The system needs only to hear that nothing is left.
  if (blending_.per_pixel_alpha) {
    ValidateRect(hwnd, nullptr);
    return;
  }
  const std::vector<RECT> rects = InvalidRectsOf(hwnd);
  const ScopedPaint paint(hwnd);
  if (rects.empty()) return;

  Buffer buffer = TakeBuffer();
  for (const RECT& rect : rects) {
    Render(*buffer, rect);
    if (root_.IsDestroyed()) return;
    buffer->CopyTo(paint.dc(), rect);
  }
  buffer_ = std::move(buffer);
}

void WindowPainter::Flush() {
  root_.EnsureLayout();
  if (!blending_.per_pixel_alpha || !native_.handle()) return;

  Buffer buffer = TakeBuffer();
  RECT changed = {};
  for (const RECT& rect : dirty_.Take()) {
    Render(*buffer, rect);
    if (root_.IsDestroyed()) return;
    UnionRect(&changed, &changed, &rect);
  }
  buffer_ = std::move(buffer);
  changed = Intersect(changed, root_.local_bounds());
  if (IsEmpty(changed)) return;
  const bool patchable = blending_.opacity == 255 && presented_to_ == native_.handle();
  if (patchable && patches_.Show(native_.handle(), *buffer_, changed)) return;
  RECT presented = {};
  const RECT patched = patches_.Patched();
  UnionRect(&presented, &changed, &patched);
  PresentLayered(presented);
  patches_.Hide();
}

void WindowPainter::Settle() {
  const RECT patched = patches_.Patched();
  if (IsEmpty(patched)) return;
  PresentLayered(patched);
  patches_.Hide();
}

void WindowPainter::DropBuffer() {
  buffer_.reset();
  patches_.Clear();
}

// The system shows a layered window only once something has been presented to it, and keeps that
// while the window is hidden. So the first picture waits until the window has been shown and has
// taken the focus, which saves presenting it twice, at a few milliseconds each.
void WindowPainter::PrepareToShow() {
  if (blending_.per_pixel_alpha && presented_to_ != native_.handle()) return root_.EnsureLayout();
  Flush();
}

void WindowPainter::PaintNow() {
  if (blending_.per_pixel_alpha) {
    Flush();
  } else {
    UpdateWindow(native_.handle());
  }
}

bool WindowPainter::IsClearAt(POINT point) const {
  return blending_.per_pixel_alpha && buffer_ && buffer_->PixelAt(point.x, point.y) == kClear;
}

WindowPainter::Buffer WindowPainter::TakeBuffer() {
  const SIZE size = SizeOf(root_.bounds());
  if (buffer_ && buffer_->size() == size) return std::move(buffer_);

  buffer_.reset();
  if (blending_.per_pixel_alpha) dirty_.Add(root_.local_bounds());
  return std::make_unique<xvisor::Canvas>(size.cx, size.cy);
}

void WindowPainter::Render(xvisor::Canvas& canvas, const RECT& rect) {
  const xvisor::Canvas::State state(canvas);
  canvas.ClipRect(rect);
  const Color clear = blending_.solid_to_pointer ? kAlmostClear : kClear;
  canvas.Clear(rect, blending_.per_pixel_alpha ? clear : kOpaqueBase);
  root_.Paint(canvas);
}

void WindowPainter::PresentLayered(const RECT& changed) {
  // Presenting a buffer of another size would resize the window.
  if (!buffer_ || buffer_->size() != SizeOf(native_.rect())) return;

  const SIZE size = buffer_->size();
  const POINT origin = {};
  const BLENDFUNCTION blend = {.BlendOp = AC_SRC_OVER,
                               .SourceConstantAlpha = static_cast<BYTE>(blending_.opacity),
                               .AlphaFormat = AC_SRC_ALPHA};
  const UPDATELAYEREDWINDOWINFO info = {.cbSize = sizeof(UPDATELAYEREDWINDOWINFO),
                                        .psize = &size,
                                        .hdcSrc = buffer_->Handle(),
                                        .pptSrc = &origin,
                                        .pblend = &blend,
                                        .dwFlags = ULW_ALPHA,
                                        .prcDirty = IsEmpty(changed) ? nullptr : &changed};
  if (!UpdateLayeredWindowIndirect(native_.handle(), &info)) return;
  presented_to_ = native_.handle();
  patches_.Presented(*buffer_, changed);
}

}  // namespace hv
