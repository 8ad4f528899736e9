/*
 * Loads a picture through a player, hands its texture to an image frame and keeps that frame
 * centred over its parent. Loading ends in a callback, where a usable picture replaces the old
 * one; a failed or empty one changes nothing on screen. `on_shown_changed_` runs after a picture
 * is shown or removed, not when a load starts.
 */
#include "ui/inmeeting/view/video/grid_background.h"

#include <cstdint>
#include <utility>

#include "util/log.h"

RECT PlaceGridBackground(SIZE picture, SIZE layout) {
  SIZE size = picture;
  // For 800x600 on 1600x900, full height would give a width of 1200, too narrow, so the size
  // becomes 1600x1200 at (0, -150). Neither side of the picture may be 0, as both serve as
  // divisors here.
  if (picture.cx < layout.cx || picture.cy < layout.cy) {
    const auto width = static_cast<LONG>(int64_t{picture.cx} * layout.cy / picture.cy);
    const auto height = static_cast<LONG>(int64_t{picture.cy} * layout.cx / picture.cx);
    size = width >= layout.cx ? SIZE{width, layout.cy} : SIZE{layout.cx, height};
  }
  return hv::MakeRect({(layout.cx - size.cx) / 2, (layout.cy - size.cy) / 2}, size);
}

GridBackground::GridBackground(IHVImage* image, std::function<void()> on_shown_changed)
    : image_(image), on_shown_changed_(std::move(on_shown_changed)) {}

void GridBackground::OnBackgroundChanged(std::wstring_view path) {
  ORVANE_LOG(Trace) << "bkg_path = " << path;
  image_plaer_.reset();
  if (!path.empty()) {
    const auto on_loaded = std::bind_front(&GridBackground::OnBackgroundImageLoaded, this);
    image_plaer_.emplace(path, Util::HV::ImagePlayer::Options{.on_loaded = on_loaded});
    return;
  }
  image_->ClearImage();
  image_->SetHidden(true);
  on_shown_changed_();
}

void GridBackground::UpdateBackgroundImageRect() {
  if (!is_shown() || !image_->GetParent()) return;
  const SIZE layout = image_->GetParent()->GetSize();
  const RECT rect = PlaceGridBackground(picture_size_, layout);
  ORVANE_LOG(Trace) << "rect(" << rect.left << "," << rect.top << " " << hv::Width(rect) << "x"
                    << hv::Height(rect) << ") width = " << layout.cx << " height = " << layout.cy;
  image_->SetRect(rect);
}

void GridBackground::OnBackgroundImageLoaded(bool loaded) {
  if (!loaded) return;
  const SIZE size = hv::dpi::Unscale(image_plaer_->GetImageInfo());
  if (size.cx == 0 || size.cy == 0) {
    ORVANE_LOG(Failure) << "no image file, image_width = " << size.cx
                        << " image_height = " << size.cy;
    return;
  }
  picture_size_ = size;
  image_->SetTexture(image_plaer_->GetCurrentTexture());
  // Has to precede the placing, which returns early for a hidden image.
  image_->SetHidden(false);
  UpdateBackgroundImageRect();
  on_shown_changed_();
}
