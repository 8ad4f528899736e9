/*
 * Finds a glyph's record through the font's CBLC table, decodes the PNG stored in that record in
 * CBDT, and scales it from the strike's pixel size to the requested em. ReadBitmapGlyph passes
 * CBLC to Locate, which answers with a byte offset into CBDT; the second table is opened after a
 * record has been found. Both are read through FontTable, so offsets taken from the font can be
 * followed without a bounds check at each step. A missing CBLC reads as zero ranges and ends in
 * nullopt.
 */
#include "text/bitmap_glyphs.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace xvisor {
namespace {

// Places in CBLC, of its first strike.
constexpr size_t kRangesOffsetField = 8;
constexpr size_t kRangeCountField = 16;
constexpr size_t kPixelsPerEmField = 52;
constexpr size_t kRangeSize = 8;
constexpr size_t kIndexHeaderSize = 8;
constexpr uint32_t kLongOffsetsOfPngFiles = 0x0001'0011;  // Index format 1, image format 17.

// Places in a glyph's record in CBDT.
constexpr size_t kBearingXField = 2;
constexpr size_t kBearingYField = 3;
constexpr size_t kLengthField = 5;
constexpr size_t kPngField = 9;

// Big-endian numbers; whatever lies outside the table reads as 0.
class FontTable {
 public:
  // The bytes belong to the face and stay valid until ReleaseFontTable. The face's reference count
  // is not raised here, so it must outlive the table.
  FontTable(IDWriteFontFace* face, UINT32 tag) : face_(face) {
    const void* data = nullptr;
    UINT32 size = 0;
    if (SUCCEEDED(face->TryGetFontTable(tag, &data, &size, &context_, &exists_)) && exists_) {
      bytes_ = {static_cast<const uint8_t*>(data), size};
    }
  }
  // A copy would release the same table context twice.
  FontTable(const FontTable&) = delete;
  FontTable& operator=(const FontTable&) = delete;
  ~FontTable() {
    if (exists_) face_->ReleaseFontTable(context_);
  }

  std::span<const uint8_t> Bytes(size_t offset, size_t length) const {
    // Testing the offset first keeps the subtraction from wrapping. A range that is partly outside
    // gives nothing at all, so a number cut off by the table's end reads as 0.
    if (offset > bytes_.size() || length > bytes_.size() - offset) return {};
    return bytes_.subspan(offset, length);
  }

  template <typename Number>
  Number Read(size_t offset) const {
    uint32_t value = 0;
    for (const uint8_t byte : Bytes(offset, sizeof(Number))) value = value << 8 | byte;
    return static_cast<Number>(value);
  }

 private:
  IDWriteFontFace* const face_;
  void* context_ = nullptr;
  BOOL exists_ = FALSE;
  std::span<const uint8_t> bytes_;
};

// Where in CBDT the glyph's record starts.
std::optional<size_t> Locate(const FontTable& locations, uint16_t glyph) {
  const size_t ranges = locations.Read<uint32_t>(kRangesOffsetField);
  // The cap bounds the loop when a damaged font claims billions of ranges.
  const size_t count = std::min<uint32_t>(locations.Read<uint32_t>(kRangeCountField), UINT16_MAX);
  for (size_t i = 0; i < count; ++i) {
    const size_t range = ranges + i * kRangeSize;
    const uint16_t first = locations.Read<uint16_t>(range);
    if (glyph < first || glyph > locations.Read<uint16_t>(range + 2)) continue;

    const size_t index = ranges + locations.Read<uint32_t>(range + 4);
    // A range in another format ends the search with nullopt; later ranges are not tried.
    if (locations.Read<uint32_t>(index) != kLongOffsetsOfPngFiles) break;
    // For glyph 12 in a range that starts at 10, the offset is read at index + 8 + 2 * 4 and added
    // to the start of the range's image data, read at index + 4.
    return locations.Read<uint32_t>(index + 4) +
           locations.Read<uint32_t>(index + kIndexHeaderSize + (glyph - first) * sizeof(uint32_t));
  }
  return std::nullopt;
}

}  // namespace

std::optional<BitmapGlyph> ReadBitmapGlyph(IDWriteFontFace* face, uint16_t glyph, float size) {
  const FontTable locations(face, DWRITE_MAKE_OPENTYPE_TAG('C', 'B', 'L', 'C'));
  const std::optional<size_t> record = Locate(locations, glyph);
  const int pixels_per_em = locations.Read<uint8_t>(kPixelsPerEmField);
  // A zero em size would be a divisor in `scale` below.
  if (!record || pixels_per_em == 0) return std::nullopt;

  const FontTable data(face, DWRITE_MAKE_OPENTYPE_TAG('C', 'B', 'D', 'T'));
  const TexturePtr full =
      DecodeImage(data.Bytes(*record + kPngField, data.Read<uint32_t>(*record + kLengthField)));
  if (!full) return std::nullopt;

  // A picture 136 pixels wide in a strike of 109 pixels per em, drawn at size 32, becomes 40
  // pixels wide.
  const auto scale = [=](int length) { return std::lround(length * size / pixels_per_em); };
  const TexturePtr texture = full->Scaled({scale(full->width()), scale(full->height())});
  if (!texture) return std::nullopt;
  // The vertical bearing counts upwards from the baseline to the picture's top, whereas `offset`
  // grows downwards, hence the minus sign.
  return BitmapGlyph{texture,
                     {scale(data.Read<int8_t>(*record + kBearingXField)),
                      -scale(data.Read<int8_t>(*record + kBearingYField))}};
}

}  // namespace xvisor
