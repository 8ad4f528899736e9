#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "hv/image.h"
#include "hv/images.h"

// Centres a picture on the layout. One that would not cover it is enlarged in proportion.
RECT PlaceGridBackground(SIZE picture, SIZE layout);

// The picture behind the grid's tiles.
class GridBackground {
 public:
  // `image` is a child of the frame that it is to cover.
  GridBackground(IHVImage* image, std::function<void()> on_shown_changed);

  // The old picture stays until the new one has loaded. An empty path removes it.
  void OnBackgroundChanged(std::wstring_view path);
  void UpdateBackgroundImageRect();

  bool is_shown() const { return !image_->IsHidden(); }

 private:
  void OnBackgroundImageLoaded(bool loaded);

  const hv::Ref<IHVImage> image_;
  const std::function<void()> on_shown_changed_;
  std::optional<Util::HV::ImagePlayer> image_plaer_;
  SIZE picture_size_ = {};  // Of the one that is shown, in logical units.
};
