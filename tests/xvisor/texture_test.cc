/*
 * Checks that encoded pictures become the right pixels, frames and sizes, and that damaged or
 * oversized input yields an empty result instead. Test input comes from three places: a round trip
 * through EncodePng, the Windows Imaging Component writing other containers, and headers put
 * together byte by byte where a size or defect must be exact. The results of DecodeImage,
 * DecodeAnimation and MeasureImage are then compared with known values. Pixels are 32-bit numbers
 * with alpha in the top byte, then red, green and blue.
 */
#include "xvisor/texture.h"

#include <gtest/gtest.h>
#include <wincodec.h>
#include <wrl/client.h>

#include "support/hostile/hostile_clipboard.h"

namespace xvisor {
namespace {

using namespace std::chrono_literals;

// 2 x 1: red on the left for 50 ms, then a patch of blue on the right with no delay given.
constexpr uint8_t kGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x01, 0x00, 0x80,
                            0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x21, 0xF9, 0x04,
                            0x04, 0x05, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                            0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x21, 0xF9,
                            0x04, 0x04, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00, 0x00,
                            0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x4C, 0x01, 0x00, 0x3B};

TEST(TextureTest, PngKeepsSizeAndTranslucency) {
  // Opaque, half-transparent and fully clear pixels go through one round trip, and the exact
  // comparisons below leave no room for rounding in either direction.
  const std::vector<uint8_t> png = EncodePng(Texture(3, 1, {0xFF102030, 0x80800040, 0}));
  const TexturePtr decoded = DecodeImage(png);

  ASSERT_TRUE(decoded);
  EXPECT_EQ(MeasureImage(png).cx, 3);
  EXPECT_EQ(decoded->PixelAt(0, 0), 0xFF102030u);
  EXPECT_EQ(decoded->PixelAt(1, 0), 0x80800040u);
  EXPECT_EQ(decoded->PixelAt(2, 0), 0u);
}

// A picture of two pixels in that container, as another program would write it.
std::vector<uint8_t> Encode(const GUID& container, const Texture& texture) {
  using Microsoft::WRL::ComPtr;
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IStream> stream;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  // WritePixels takes a pointer to non-const bytes, so it gets a copy of its own.
  std::vector<uint32_t> pixels(texture.pixels().data, texture.pixels().data + 2);
  // The chain stops at the first failure, and its order is the one WIC demands: the encoder needs
  // its stream before it makes a frame, the frame is initialised before its size and format are
  // set, and the frame is committed before the encoder. One row of two 4-byte pixels makes both
  // the stride and the buffer size 8.
  const bool written =
      SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_PPV_ARGS(factory.GetAddressOf()))) &&
      SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) &&
      SUCCEEDED(factory->CreateEncoder(container, nullptr, &encoder)) &&
      SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
      SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) &&
      SUCCEEDED(frame->Initialize(nullptr)) && SUCCEEDED(frame->SetSize(2, 1)) &&
      SUCCEEDED(frame->SetPixelFormat(&format)) &&
      SUCCEEDED(frame->WritePixels(1, 8, 8, reinterpret_cast<BYTE*>(pixels.data()))) &&
      SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
  STATSTG status{};
  if (!written || FAILED(stream->Stat(&status, STATFLAG_NONAME))) return {};
  std::vector<uint8_t> bytes(status.cbSize.LowPart);
  ULONG read = 0;
  // Writing moved the stream's position, so without going back to the start the read would miss
  // the encoded bytes.
  stream->Seek({}, STREAM_SEEK_SET, nullptr);
  stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
  return bytes;
}

// Two pixels of 32 bits, its rows from the top.
std::vector<uint8_t> BitmapOf(uint32_t pixel) {
  // The file size 62 is 54 bytes of headers plus two pixels of 4 bytes. The height is -1 as a
  // little-endian number, and the negative sign is what puts the top row first.
  std::vector<uint8_t> bmp = {'B', 'M', 62, 0, 0, 0, 0, 0,    0,    0,    54,   0, 0, 0,  40,
                              0,   0,   0,  2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 32, 0};
  // The header fields not listed become zero, which includes the compression field: zero means
  // plain pixels.
  bmp.resize(54);
  for (int i = 0; i < 2; ++i) {
    // Lowest byte first gives the blue, green, red, alpha order of a bitmap: 0xFFE02010 is stored
    // as 10 20 E0 FF.
    for (int shift = 0; shift < 32; shift += 8) bmp.push_back(static_cast<uint8_t>(pixel >> shift));
  }
  return bmp;
}

// An icon file whose one picture is stored as a PNG.
std::vector<uint8_t> IconOf(const std::vector<uint8_t>& png) {
  const auto size = static_cast<uint32_t>(png.size());
  std::vector<uint8_t> icon = {0, 0, 1, 0, 1, 0, 2, 1, 0, 0, 1, 0, 32, 0};
  // The picture's length and then its offset, both little-endian. The offset is 22 because a
  // 6-byte directory and one 16-byte entry come before the PNG.
  for (const uint32_t value : {size, 22u}) {
    for (int shift = 0; shift < 32; shift += 8)
      icon.push_back(static_cast<uint8_t>(value >> shift));
  }
  icon.insert(icon.end(), png.begin(), png.end());
  return icon;
}

// The formats that pictures come in, each read by its own decoder, one that only the search of
// all decoders finds (TIFF), and a text that merely begins as a bitmap would.
TEST(TextureTest, EachFormatDecodes) {
  // Encode needs COM on this thread, so this comes before the first picture is made.
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  // Both pixels are alike because BitmapOf repeats a single value, and one expected picture serves
  // all the cases.
  const Texture picture(2, 1, {0xFFE02010, 0xFFE02010});
  const std::vector<uint8_t> png = Encode(GUID_ContainerFormatPng, picture);
  const struct {
    const char* format;
    std::vector<uint8_t> encoded;
    int tolerance;
  } kCases[] = {
      {"png", png, 0},
      {"bmp", BitmapOf(0xFFE02010), 0},
      {"jpeg", Encode(GUID_ContainerFormatJpeg, picture), 0xFF},  // Only its size: it loses colour.
      {"tiff", Encode(GUID_ContainerFormatTiff, picture), 0},
      {"ico", IconOf(png), 0},
  };
  for (const auto& [format, encoded, tolerance] : kCases) {
    SCOPED_TRACE(format);
    ASSERT_FALSE(encoded.empty());
    const TexturePtr decoded = DecodeImage(encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 2);
    EXPECT_EQ(decoded->height(), 1);
    for (int x = 0; x < 2; ++x) {
      const uint32_t expected = picture.PixelAt(x, 0);
      const uint32_t got = decoded->PixelAt(x, 0);
      for (int shift = 0; shift < 32; shift += 8) {
        // The shift binds before the mask, so each channel is compared alone: at shift 16,
        // 0xFFE02010 gives 0xE0. A tolerance of 0 demands equality, while 0xFF accepts any byte.
        EXPECT_NEAR(static_cast<int>(got >> shift & 0xFF),
                    static_cast<int>(expected >> shift & 0xFF), tolerance)
            << "pixel " << x;
      }
    }
  }
  EXPECT_FALSE(DecodeImage(std::vector<uint8_t>{'B', 'M', 'a', 'r', 'k', 's'}));
  CoUninitialize();
}

TEST(TextureTest, GifFramesAreComposed) {
  const auto frames = DecodeAnimation(kGif);

  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].duration, 50ms);
  // The first frame covers only the left pixel, so the rest of the canvas must be clear.
  EXPECT_EQ(frames[0].texture->PixelAt(1, 0), 0u);
  // A frame without a delay is given 100 ms.
  EXPECT_EQ(frames[1].duration, 100ms);
  // The second frame's patch does not touch this pixel: the red must be carried over from the
  // first frame.
  EXPECT_EQ(frames[1].texture->PixelAt(0, 0), 0xFFFF0000u);
  EXPECT_EQ(frames[1].texture->PixelAt(1, 0), 0xFF0000FFu);
}

TEST(TextureTest, LimitShrinksAndKeepsTheAspect) {
  const auto png = EncodePng(Texture(40, 20, std::vector<Pixel>(40 * 20, 0xFF2878DC)));
  // A still picture passes through the animation decoder as a single frame.
  const auto frames = DecodeAnimation(png, {10, 10});

  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].texture->width(), 10);
  EXPECT_EQ(frames[0].texture->height(), 5);

  const struct {
    SIZE limit;
    SIZE decoded;
  } kCases[] = {{{10, 10}, {10, 5}}, {{30, 5}, {10, 5}}, {{100, 100}, {40, 20}}, {{}, {40, 20}}};
  // The tighter side sets the scale: for 40 x 20 within 30 x 5, the height allows 5/20 and the
  // width 30/40, so a quarter wins and gives 10 x 5. A roomier limit does not enlarge, and a zero
  // limit means none.
  for (const auto& [limit, decoded] : kCases) {
    const TexturePtr still = DecodeImage(png, limit);
    ASSERT_TRUE(still);
    EXPECT_EQ(still->width(), decoded.cx) << limit.cx << " x " << limit.cy;
    EXPECT_EQ(still->height(), decoded.cy) << limit.cx << " x " << limit.cy;
    // The source is one flat colour, so resampling must leave it unchanged.
    EXPECT_EQ(still->PixelAt(decoded.cx / 2, decoded.cy / 2), 0xFF2878DCu);
  }
}

TEST(TextureTest, DamagedOrHugeDataGivesNothing) {
  std::vector<uint8_t> huge(std::begin(kGif), std::end(kGif));
  // The array size of the literal counts its terminating null, hence the -1: the fill starts at
  // offset 6, where the width and height lie, and makes both 65535.
  std::fill_n(huge.begin() + std::size("GIF89a") - 1, 4, 0xFF);
  const std::vector<uint8_t> png = EncodePng(Texture(1, 1, {0}));

  EXPECT_FALSE(DecodeImage({}));
  EXPECT_FALSE(DecodeImage(std::vector<uint8_t>(100, 'x')));
  // Twenty bytes end inside the PNG's header chunk, after the width and before the height.
  EXPECT_FALSE(DecodeImage(std::span(png).first(20)));
  EXPECT_FALSE(DecodeImage(huge));
}

// Writes the lowest size bytes of the value, highest first, and drops anything above them: 8000 in
// two bytes becomes 1F 40.
void PutBigEndian(std::vector<uint8_t>& bytes, uint32_t value, int size) {
  for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
    bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// A JPEG's start, an Exif block with the camera's orientation, and a frame header.
std::vector<uint8_t> JpegHeader(uint16_t width, uint16_t height, uint16_t orientation) {
  // The Exif segment's length of 34 counts itself (2), the Exif mark (6), the TIFF header (8), the
  // entry count (2), one entry (12) and the link to a next directory (4). Adding an entry means
  // changing it.
  std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE1, 0,  34, 'E', 'x', 'i', 'f', 0,
                               0,    'M',  'M',  0,    42, 0,  0,   0,   8,   0,   1};
  jpeg.insert(jpeg.end(), {0x01, 0x12, 0, 3, 0, 0, 0, 1});
  PutBigEndian(jpeg, orientation, 2);
  // Two bytes pad the orientation to the entry's 4-byte value field, and four say that no
  // directory follows.
  jpeg.insert(jpeg.end(), {0, 0, 0, 0, 0, 0});
  jpeg.insert(jpeg.end(), {0xFF, 0xC0, 0, 17, 8});
  // A JPEG frame header stores the height before the width.
  PutBigEndian(jpeg, height, 2);
  PutBigEndian(jpeg, width, 2);
  jpeg.insert(jpeg.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1, 0xFF, 0xD9});
  return jpeg;
}

// A picture's size comes from its header: a huge one is known for what it is before anything
// decodes it, and refused by the decoders.
TEST(TextureTest, MeasuresFromTheHeaderAlone) {
  std::vector<uint8_t> gif(std::begin(kGif), std::end(kGif));
  gif[6] = 0x20, gif[7] = 0x4E, gif[8] = 0x40, gif[9] = 0x1F;  // 20000 x 8000.
  // The height bytes read as -8000, and the measured size must be the positive 8000. The data ends
  // within the header, so there are no pixels to lean on.
  std::vector<uint8_t> bmp = {'B', 'M', 0, 0,    0,    0, 0, 0,    0,    0,    54,   0, 0, 0,  40,
                              0,   0,   0, 0x20, 0x4E, 0, 0, 0xC0, 0xE0, 0xFF, 0xFF, 1, 0, 32, 0};
  std::vector<uint8_t> cut_short = test::PngHeader(5, 5);
  // The width survives the cut but the height does not, and the expected answer is 0 x 0, not a
  // half-filled size.
  cut_short.resize(20);
  const struct {
    std::vector<uint8_t> encoded;
    SIZE size;
  } kCases[] = {
      {test::PngHeader(20000, 20000), {20000, 20000}},
      {test::PngHeader(8000, 8000), {8000, 8000}},
      {gif, {20000, 8000}},
      {bmp, {20000, 8000}},  // Its rows from the top.
      {JpegHeader(20000, 8000, 1), {20000, 8000}},
      // A camera that lay on its side stores the rows turned (5 to 8); a mirror alone does not.
      {JpegHeader(20000, 8000, 4), {20000, 8000}},
      {JpegHeader(20000, 8000, 5), {8000, 20000}},
      {JpegHeader(20000, 8000, 6), {8000, 20000}},
      {JpegHeader(20000, 8000, 7), {8000, 20000}},
      {JpegHeader(20000, 8000, 8), {8000, 20000}},
      {JpegHeader(20000, 8000, 9), {20000, 8000}},  // No orientation that a camera writes.
      {cut_short, {0, 0}},
      {test::PngHeader(0x80000000u, 1), {0, 0}},
  };
  for (size_t i = 0; i < std::size(kCases); ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    const SIZE measured = MeasureImage(kCases[i].encoded);
    EXPECT_EQ(measured.cx, kCases[i].size.cx);
    EXPECT_EQ(measured.cy, kCases[i].size.cy);
  }
  // 8192 x 8192 is the largest size accepted here: one more column is refused, and so is an empty
  // side.
  EXPECT_TRUE(IsDecodable({8192, 8192}));
  EXPECT_FALSE(IsDecodable({8193, 8192}));
  EXPECT_FALSE(IsDecodable({0, 8}));
  EXPECT_FALSE(DecodeImage(test::PngHeader(20000, 20000)));
  EXPECT_TRUE(DecodeAnimation(test::PngHeader(20000, 20000)).empty());
}

TEST(TextureTest, IconKeepsItsTransparentCorners) {
  // The system's own icon is shared, so the test does not destroy it.
  const TexturePtr icon = Texture::FromIcon(LoadIconW(nullptr, IDI_ERROR), {32, 32});

  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->PixelAt(0, 0), 0u);
  // Only the alpha is checked, as the icon's colours depend on the Windows version.
  EXPECT_EQ(icon->PixelAt(16, 16) >> 24, 0xFFu);
  EXPECT_FALSE(Texture::FromIcon(nullptr, {32, 32}));
}

}  // namespace
}  // namespace xvisor
