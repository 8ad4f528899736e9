/*
 * Finds, decodes and caches pictures. A resource path is first swapped for its translation, then
 * for the variant that suits the DPI scale, and the result is scaled to fit and cached; other
 * paths are decoded afresh as they are. A picture also remembers the path of a sharper variant,
 * which it decodes only when it is drawn at another size.
 */
#include "drawing/picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "basalt/diagnostics.h"
#include "basalt/i18n.h"
#include "basalt/never_destroyed.h"
#include "basalt/strings.h"
#include "hv/dpi.h"

namespace hv {
namespace {

using PicturePtr = std::shared_ptr<const Picture>;

// Beyond this, pictures that nothing shows any more leave the cache.
constexpr size_t kCacheBytes = 24 << 20;

struct Variant {
  float scale;
  std::wstring_view suffix;
};

// Must stay in ascending order, as ChooseVariant() stops at the first that is large enough.
constexpr Variant kVariants[] = {{1, L""}, {1.25f, L"@1.25x"}, {1.5f, L"@1.5x"}, {2, L"@2x"}};

// Only these paths are cached, looked up in variants and reported when missing.
bool IsResource(std::wstring_view path) {
  return Util::FS::IsFileSystemFile(path) && !basalt::FoldCase(path).starts_with(L"osroot:");
}

std::wstring WithSuffix(std::wstring_view path, std::wstring_view suffix) {
  return std::wstring(path).insert(std::min(path.rfind(L'.'), path.size()), suffix);
}

std::wstring PathOf(const Variant& variant, std::wstring_view path) {
  return WithSuffix(path, variant.suffix);
}

// A picture that holds a word has one of its own for each language that writes it otherwise,
// beside the English one: "new.zh-cn.png" beside "new.png".
std::wstring InUsersLanguage(std::wstring_view path) {
  const std::string language = ZRI18N::GetLanguage();
  if (language.empty() || language == "en-us") return std::wstring(path);
  std::wstring translated = WithSuffix(path, L"." + basalt::ToWide(language));
  return basalt::ResourceExists(translated) ? translated : std::wstring(path);
}

// The first that needs no enlarging, else the largest.
const Variant& ChooseVariant(std::wstring_view path, float scale) {
  // The plain picture is taken without a check, so a missing one is reported under its own name.
  const Variant* chosen = &kVariants[0];
  for (const Variant& variant : kVariants) {
    // At scale 1.4, "@1.25x" is taken if present but is still too small, so "@1.5x" replaces it;
    // after that "@2x" is not looked up.
    if (chosen->scale < scale && basalt::ResourceExists(PathOf(variant, path))) chosen = &variant;
  }
  return *chosen;
}

// A stretchable picture is a PNG file whose header is followed by a chunk of four 16-bit numbers.
std::optional<xvisor::Insets> ReadSlices(std::span<const uint8_t> file, float zoom) {
  // The PNG signature takes 8 bytes, the header chunk 25 and the next chunk's length 4, which
  // makes 37.
  constexpr size_t kChunkTypeOffset = 37;
  constexpr std::string_view kChunkType = "slCe";
  constexpr size_t kDataOffset = kChunkTypeOffset + kChunkType.size();
  if (file.size() < kDataOffset + 4 * sizeof(uint16_t) ||
      !std::ranges::equal(file.subspan(kChunkTypeOffset, kChunkType.size()), kChunkType)) {
    return std::nullopt;
  }
  const auto side = [&](size_t index) {
    const auto bytes = file.subspan(kDataOffset + index * sizeof(uint16_t));
    // Stored with the high byte first: bytes 0 and 10 at a zoom of 1.5 give 15.
    return static_cast<int>(std::lround((bytes[0] << 8 | bytes[1]) * zoom));
  };
  return xvisor::Insets{side(0), side(1), side(2), side(3)};
}

PicturePtr Decode(std::wstring_view path, float zoom, std::wstring sharpest_path) {
  const auto file = ReadPictureFile(path);
  xvisor::TexturePtr texture = file ? xvisor::DecodeImage(file->span()) : nullptr;
  if (texture && zoom != 1) {
    texture = texture->Scaled(
        {std::lround(texture->width() * zoom), std::lround(texture->height() * zoom)});
  }
  if (!texture) return nullptr;
  // The slices get the same zoom as the texture, so they still mark the same places. A texture
  // implies that the file was read.
  return std::make_shared<Picture>(texture, ReadSlices(file->span(), zoom),
                                   std::move(sharpest_path));
}

PicturePtr DecodeResource(std::wstring_view path, float scale) {
  const Variant& variant = ChooseVariant(path, scale);
  // No scale reaches infinity, so this finds the largest variant there is.
  const Variant& sharpest = ChooseVariant(path, INFINITY);
  // At scale 1.25 with a 1.5 variant, the zoom is about 0.83. The sharper path stays empty when no
  // variant exceeds the scale.
  return Decode(PathOf(variant, path), scale / variant.scale,
                sharpest.scale > scale ? PathOf(sharpest, path) : L"");
}

class PictureCache {
 public:
  PicturePtr Get(std::wstring_view path, float scale) {
    const std::wstring chosen = InUsersLanguage(path);
    Key key = {basalt::FoldCase(chosen), scale};
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;

    PicturePtr picture = DecodeResource(chosen, scale);
    // Failures are not cached, so a missing picture is looked for again at the next call.
    if (!picture) return nullptr;
    // Counts what was added since the last clearing, not what the cache holds now.
    added_bytes_ +=
        picture->texture()->width() * picture->texture()->height() * sizeof(xvisor::Pixel);
    if (added_bytes_ > kCacheBytes) DropUnused();
    return pictures_[std::move(key)] = std::move(picture);
  }

 private:
  using Key = std::pair<std::wstring, float>;

  void DropUnused() {
    // A count of 1 means that only the map still holds the picture.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
    added_bytes_ = 0;
  }

  std::map<Key, PicturePtr> pictures_;
  size_t added_bytes_ = 0;
};

}  // namespace

std::optional<basalt::ResourceBytes> ReadPictureFile(std::wstring_view path) {
  // A bare folder is how a model says "no picture".
  if (path.empty() || path.find_last_of(L"\\/:") == path.size() - 1) return std::nullopt;
  auto file = basalt::ReadResource(path);
  // The caller gets nothing in either case; only a missing resource is also reported.
  if (!file && IsResource(path)) basalt::ReportProblem("Missing picture " + basalt::ToUtf8(path));
  return file;
}

PicturePtr Picture::Load(std::wstring_view path) {
  static basalt::NeverDestroyed<PictureCache> cache;
  // The scale is part of the cache key, so after a DPI change pictures are decoded anew.
  return IsResource(path) ? cache->Get(path, dpi::GetDPIScale()) : Decode(path, 1, {});
}

PicturePtr Picture::FromTexture(xvisor::TexturePtr texture) {
  return texture ? std::make_shared<Picture>(std::move(texture), std::nullopt, L"") : nullptr;
}

Picture::Picture(xvisor::TexturePtr texture, std::optional<xvisor::Insets> slices,
                 std::wstring sharpest_path)
    : texture_(std::move(texture)), slices_(slices), sharpest_path_(std::move(sharpest_path)) {}

// The reference stays valid only as long as this picture does.
const xvisor::Texture& Picture::TextureFor(SIZE size) const {
  if (size == texture_->size() || sharpest_path_.empty()) return *texture_;
  if (!sharpest_) {
    const PicturePtr sharpest = Decode(sharpest_path_, 1, {});
    // Falling back to the own texture also keeps a failed decode from being repeated at each draw.
    sharpest_ = sharpest ? sharpest->texture() : texture_;
  }
  return *sharpest_;
}

}  // namespace hv
