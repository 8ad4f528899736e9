#include "demo/media/video_view.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <utility>

#include "basalt/timer.h"

namespace demo {
namespace {

using contract::media_engine::ScaleType;

constexpr D2D1_BITMAP_PROPERTIES kBitmapProperties = {
    {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED},
    USER_DEFAULT_SCREEN_DPI,
    USER_DEFAULT_SCREEN_DPI};

D2D1_RECT_F ToRectF(const RECT& rect) {
  return {static_cast<float>(rect.left), static_cast<float>(rect.top),
          static_cast<float>(rect.right), static_cast<float>(rect.bottom)};
}

D2D1::Matrix3x2F Mirror(const RECT& place) {
  return {-1, 0, 0, 1, static_cast<float>(place.left + place.right), 0};
}

bool SameSize(SIZE a, SIZE b) { return a.cx == b.cx && a.cy == b.cy; }

// Every view paints its frame and copies it to its target at once, so the views of one size
// share a canvas, which holds the frame of the view that painted last. The media engine draws
// on the main thread only.
struct SharedCanvas {
  SharedCanvas(SIZE size) : canvas(size.cx, size.cy) {}
  xvisor::Canvas canvas;
  const VideoView* painted_by = nullptr;
};

// A few sizes at once, as in a layout of a large view and small ones; the oldest size goes first.
std::list<SharedCanvas>& SharedCanvases() {
  static auto* const canvases = new std::list<SharedCanvas>;
  return *canvases;
}
constexpr size_t kSharedSizes = 4;

SharedCanvas& SharedCanvasOf(SIZE size) {
  std::list<SharedCanvas>& canvases = SharedCanvases();
  const auto found = std::ranges::find_if(canvases, [size](const SharedCanvas& shared) {
    return SameSize(shared.canvas.size(), size);
  });
  if (found != canvases.end()) return *found;
  if (canvases.size() == kSharedSizes) canvases.pop_front();
  return canvases.emplace_back(size);
}

}  // namespace

RECT PlacePicture(SIZE picture, SIZE area, ScaleType scale_type) {
  const double across = static_cast<double>(area.cx) / picture.cx;
  const double down = static_cast<double>(area.cy) / picture.cy;
  const double scale =
      scale_type == ScaleType::kFill ? std::max(across, down) : std::min(across, down);
  const SIZE size = {std::lround(picture.cx * scale), std::lround(picture.cy * scale)};
  const POINT origin = {(area.cx - size.cx) / 2, (area.cy - size.cy) / 2};
  return {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
}

VideoView::VideoView(std::string stream_id, ID2D1BitmapRenderTarget* target,
                     const Settings& settings)
    : target_(target), settings_(settings) {
  SetStream(std::move(stream_id));
}

VideoView::~VideoView() {
  for (SharedCanvas& shared : SharedCanvases()) {
    if (shared.painted_by == this) shared.painted_by = nullptr;
  }
}

void VideoView::SetStream(std::string stream_id) {
  stream_id_ = std::move(stream_id);
  picture_ = Picture::ForStream(stream_id_, settings_.beauty);
  // A person is the same in every view; a presentation starts at its first slide.
  start_ms_ = picture_->is_moving() ? 0 : basalt::NowMs();
  painted_.reset();
  uploaded_.reset();
}

// A new target holds nothing yet, so the frame counts as new.
void VideoView::SetTarget(ID2D1BitmapRenderTarget* target) {
  target_ = target;
  bitmap_.Reset();
  painted_.reset();
  uploaded_.reset();
}

void VideoView::Draw() {
  const SIZE area = settings_.size;
  if (!target_ || area.cx <= 0 || area.cy <= 0) return;
  const SIZE native = picture_->native_size();
  const RECT place = PlacePicture(native, area, settings_.scale_type);
  const SIZE shown = {place.right - place.left, place.bottom - place.top};
  const bool stretched = shown.cx > native.cx || shown.cy > native.cy;

  const D2D1_RECT_F clip = ToRectF({0, 0, area.cx, area.cy});
  target_->PushAxisAlignedClip(&clip, D2D1_ANTIALIAS_MODE_ALIASED);
  FillBeside(place);
  // Painting at the size that is shown is both the cheapest and the sharpest.
  if (const xvisor::Canvas* canvas = PaintFrame(stretched ? native : shown)) {
    stretched ? DrawStretched(*canvas, place) : CopyToTarget(*canvas, place);
  }
  target_->PopAxisAlignedClip();
}

int64_t VideoView::CurrentFrame() const { return picture_->FrameAt(basalt::NowMs() - start_ms_); }

void VideoView::FillBeside(const RECT& place) {
  const auto [width, height] = settings_.size;
  for (const RECT& bar : {RECT{0, 0, width, place.top}, RECT{0, place.bottom, width, height},
                          RECT{0, 0, place.left, height}, RECT{place.right, 0, width, height}}) {
    if (IsRectEmpty(&bar)) continue;
    target_->PushAxisAlignedClip(ToRectF(bar), D2D1_ANTIALIAS_MODE_ALIASED);
    target_->Clear(D2D1::ColorF(settings_.background));
    target_->PopAxisAlignedClip();
  }
}

xvisor::Canvas* VideoView::PaintFrame(SIZE size) {
  if (size.cx <= 0 || size.cy <= 0) return nullptr;
  if (!SameSize(size, painted_size_)) {
    painted_size_ = size;
    painted_.reset();
    bitmap_.Reset();
  }
  SharedCanvas& shared = SharedCanvasOf(size);
  if (shared.canvas.width() == 0) return nullptr;
  const int64_t frame = CurrentFrame();
  if (shared.painted_by == this && painted_ == frame) return &shared.canvas;
  picture_->Paint(shared.canvas, frame);
  shared.painted_by = this;
  painted_ = frame;
  return &shared.canvas;
}

// Drawing the picture would cost a pass over its pixels in a software renderer; it has the size
// that is shown, so its visible part goes into the target's pixels as it is.
void VideoView::CopyToTarget(const xvisor::Canvas& canvas, const RECT& place) {
  ATL::CComPtr<ID2D1Bitmap> pixels_of_target;
  target_->GetBitmap(pixels_of_target.Receive());
  if (!pixels_of_target) return;
  const D2D1_SIZE_U target_size = pixels_of_target->GetPixelSize();
  const RECT bounds = {0, 0, std::min<LONG>(settings_.size.cx, target_size.width),
                       std::min<LONG>(settings_.size.cy, target_size.height)};
  RECT visible = {};
  if (!IntersectRect(&visible, &place, &bounds)) return;
  // Whatever was drawn before lands first, so that it cannot cover the copy.
  target_->Flush();

  const xvisor::ConstPixels pixels = canvas.pixels();
  const int width = visible.right - visible.left;
  const int height = visible.bottom - visible.top;
  const xvisor::Pixel* source = pixels.Row(visible.top - place.top) + (visible.left - place.left);
  auto pitch = static_cast<UINT32>(pixels.stride * sizeof(xvisor::Pixel));
  if (settings_.mirror) {
    mirrored_.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      const xvisor::Pixel* row = pixels.Row(visible.top - place.top + y);
      for (int x = 0; x < width; ++x) {
        mirrored_[static_cast<size_t>(y) * width + x] = row[place.right - 1 - (visible.left + x)];
      }
    }
    source = mirrored_.data();
    pitch = static_cast<UINT32>(width * sizeof(xvisor::Pixel));
  }
  const D2D1_RECT_U into = {static_cast<UINT32>(visible.left), static_cast<UINT32>(visible.top),
                            static_cast<UINT32>(visible.right),
                            static_cast<UINT32>(visible.bottom)};
  pixels_of_target->CopyFromMemory(&into, source, pitch);
}

void VideoView::DrawStretched(const xvisor::Canvas& canvas, const RECT& place) {
  const xvisor::ConstPixels pixels = canvas.pixels();
  const auto pitch = static_cast<UINT32>(pixels.stride * sizeof(xvisor::Pixel));
  if (!bitmap_ || uploaded_ != painted_) {
    if (!bitmap_ || FAILED(bitmap_->CopyFromMemory(nullptr, pixels.data, pitch))) {
      bitmap_.Reset();
      target_->CreateBitmap(D2D1::SizeU(pixels.width, pixels.height), pixels.data, pitch,
                            &kBitmapProperties, bitmap_.Receive());
    }
    uploaded_ = painted_;
  }
  if (!bitmap_) return;
  if (settings_.mirror) target_->SetTransform(Mirror(place));
  target_->DrawBitmap(bitmap_, ToRectF(place));
  target_->SetTransform(D2D1::Matrix3x2F::Identity());
}

}  // namespace demo
