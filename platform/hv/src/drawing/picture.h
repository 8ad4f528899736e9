#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "basalt/resources.h"
#include "xvisor/texture.h"

namespace hv {

// The bytes behind a path. Reports a resource that is missing.
std::optional<basalt::ResourceBytes> ReadPictureFile(std::wstring_view path);

// A decoded picture, ready for the DPI scale at which it was made.
class Picture {
 public:
  // Null on failure. Resources are shared through a cache; files may change and are read afresh.
  static std::shared_ptr<const Picture> Load(std::wstring_view path);
  static std::shared_ptr<const Picture> FromTexture(xvisor::TexturePtr texture);

  Picture(xvisor::TexturePtr texture, std::optional<xvisor::Insets> slices,
          std::wstring sharpest_path);

  // At the picture's natural size.
  const xvisor::TexturePtr& texture() const { return texture_; }

  // Of a stretchable picture, the rim that keeps its size.
  const std::optional<xvisor::Insets>& slices() const { return slices_; }

  // The best to scale to `size` from.
  const xvisor::Texture& TextureFor(SIZE size) const;

 private:
  const xvisor::TexturePtr texture_;
  const std::optional<xvisor::Insets> slices_;
  const std::wstring sharpest_path_;  // Empty when there is nothing sharper.
  mutable xvisor::TexturePtr sharpest_;
};

}  // namespace hv
