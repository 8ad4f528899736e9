// Decoding and encoding, through the Windows Imaging Component.

#include <objbase.h>
#include <shlwapi.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>

#include "basalt/files.h"
#include "geometry.h"
#include "resample.h"
#include "xvisor/canvas.h"
#include "xvisor/texture.h"

namespace xvisor {
namespace {

using Microsoft::WRL::ComPtr;
using std::chrono::milliseconds;

// For a picture, and for all frames of an animation together: 256 MB.
constexpr int64_t kMaxPixels = 64 << 20;

// GIF files with shorter delays were made for viewers that show them at the default one.
constexpr milliseconds kShortestDelay{20};
constexpr milliseconds kDefaultDelay{100};
// A GIF counts its delays in hundredths of a second, so 7 means 70 ms.
constexpr milliseconds kGifTick{10};

// The values as the file stores them. With any other one the frame stays on the screen.
enum GifDisposal { kClearFrame = 2, kRestorePrevious = 3 };

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// The imaging component's factory and its decoders of the common formats, made once for the
// process. Through COM each picture would look the factory up in the registry again, and have every
// decoder tried on its bytes, which costs more than decoding an icon; home shows some twenty.
// The library stays loaded, and the objects, which any thread may use, are never released: COM
// may have ended by the time that the process ends.
class Codecs {
 public:
  static const Codecs& Get() {
    // The language initialises this once, even when several threads arrive together.
    static const Codecs* const codecs = new Codecs();
    return *codecs;
  }

  // Null when the library could not be loaded or made no factory.
  IWICImagingFactory* factory() const { return factory_.Get(); }

  // A decoder of the format that the bytes begin with, reading them; null for another format.
  ComPtr<IWICBitmapDecoder> DecoderFor(std::span<const uint8_t> bytes, IStream* stream) const {
    ComPtr<IWICBitmapDecoder> decoder;
    for (size_t i = 0; i < std::size(kFormats); ++i) {
      const std::span<const uint8_t> signature = kFormats[i].signature;
      // A decoder that the constructor could not get is skipped like a format that does not match.
      if (!decoders_[i] || bytes.size() < signature.size() ||
          !std::equal(signature.begin(), signature.end(), bytes.begin())) {
        continue;
      }
      if (FAILED(decoders_[i]->CreateInstance(nullptr, IID_PPV_ARGS(decoder.GetAddressOf()))) ||
          FAILED(decoder->Initialize(stream, WICDecodeMetadataCacheOnDemand))) {
        // A decoder that was created but rejected the data must not be returned. The search still
        // ends here, and the caller then asks the factory to find one.
        decoder.Reset();
      }
      break;
    }
    return decoder;
  }

 private:
  struct Format {
    CLSID decoder;
    std::span<const uint8_t> signature;
  };
  // Ties the two arrays together: decoders_[i] belongs to kFormats[i].
  static constexpr size_t kFormatCount = 5;
  static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static constexpr uint8_t kJpeg[] = {0xFF, 0xD8};
  static constexpr uint8_t kGif[] = {'G', 'I', 'F'};
  static constexpr uint8_t kBmp[] = {'B', 'M'};
  static constexpr uint8_t kIcon[] = {0, 0, 1, 0};
  // The order does not matter to the result, since no two signatures can match the same bytes.
  static inline const Format kFormats[kFormatCount] = {{CLSID_WICPngDecoder, kPng},
                                                       {CLSID_WICJpegDecoder, kJpeg},
                                                       {CLSID_WICGifDecoder, kGif},
                                                       {CLSID_WICBmpDecoder, kBmp},
                                                       {CLSID_WICIcoDecoder, kIcon}};

  Codecs() {
    using GetClassObject = HRESULT WINAPI(REFCLSID, REFIID, void**);
    // Looks in the system directory only, so a file of this name beside the program is not picked
    // up.
    const HMODULE library =
        LoadLibraryExW(L"windowscodecs.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    auto* const get = library ? reinterpret_cast<GetClassObject*>(reinterpret_cast<void*>(
                                    GetProcAddress(library, "DllGetClassObject")))
                              : nullptr;
    // The factory and all decoders stay null, and each use checks for that.
    if (!get) return;
    ComPtr<IClassFactory> imaging;
    if (SUCCEEDED(get(CLSID_WICImagingFactory, IID_PPV_ARGS(imaging.GetAddressOf())))) {
      imaging->CreateInstance(nullptr, IID_PPV_ARGS(factory_.GetAddressOf()));
    }
    // A format whose call fails keeps a null entry, and the others still work.
    for (size_t i = 0; i < std::size(kFormats); ++i) {
      get(kFormats[i].decoder, IID_PPV_ARGS(decoders_[i].GetAddressOf()));
    }
  }

  ComPtr<IWICImagingFactory> factory_;
  ComPtr<IClassFactory> decoders_[kFormatCount];
};

// The imaging factory, with COM kept running on this thread for as long as it is used: the
// decoders make the readers of metadata through it.
class Imaging {
 public:
  // Succeeds also when COM already runs here in the same mode, and such a call has to be balanced
  // too. It fails when the thread uses the other mode; COM is then running anyway and must not be
  // ended by us.
  Imaging() : started_com_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  // A copy would end COM twice for one start.
  Imaging(const Imaging&) = delete;
  Imaging& operator=(const Imaging&) = delete;
  ~Imaging() {
    if (started_com_) CoUninitialize();
  }

  IWICImagingFactory* factory() const { return Codecs::Get().factory(); }

 private:
  const bool started_com_;
};

ComPtr<IStream> MemoryStream(std::span<const uint8_t> bytes) {
  ComPtr<IStream> stream;
  // Attach takes over the reference that the call returns; an ordinary assignment would add a
  // second one and leak the stream. The stream holds its own copy of the bytes, and without any it
  // starts empty and grows as it is written.
  stream.Attach(SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size())));
  return stream;
}

int64_t Area(SIZE size) { return int64_t{size.cx} * size.cy; }

// Each side is checked before the product. 8192 x 8192 is exactly the limit and passes; 16384 x
// 16384 has valid sides but four times too many pixels.
bool IsReasonable(SIZE size) { return IsValidSize(size) && Area(size) <= kMaxPixels; }

// ---- Sizes read from the header alone, since some decoders read every pixel when they open a
// picture.

uint32_t BigEndian(std::span<const uint8_t> bytes, size_t at, int size) {
  // The caller makes sure that `at + size` lies within the bytes, and `size` is at most 4. The
  // bytes 01 02 give 258 here and 513 in LittleEndian.
  uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | bytes[at + i];
  return value;
}

uint32_t LittleEndian(std::span<const uint8_t> bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

SIZE SizeOf(uint32_t width, uint32_t height) {
  // Zero and anything beyond a LONG both become 0 x 0, the sign of a damaged header.
  if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) return {};
  return {static_cast<LONG>(width), static_cast<LONG>(height)};
}

SIZE PngSize(std::span<const uint8_t> bytes) {
  constexpr size_t kHeaderEnd = 24;
  // The signature takes 8 bytes and the chunk's length 4, so its name is at 12, the width at 16
  // and the height at 20.
  if (bytes.size() < kHeaderEnd || BigEndian(bytes, 12, 4) != 0x49484452) return {};  // "IHDR"
  return SizeOf(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

SIZE BmpSize(std::span<const uint8_t> bytes) {
  constexpr size_t kFileHeader = 14;
  if (bytes.size() < kFileHeader + 4) return {};
  // The header's own length tells its version: 12 bytes store 16-bit sides, 40 or more store
  // signed 32-bit ones.
  const uint32_t header = LittleEndian(bytes, kFileHeader, 4);
  if (header == 12 && bytes.size() >= kFileHeader + 12) {
    return SizeOf(LittleEndian(bytes, 18, 2), LittleEndian(bytes, 20, 2));
  }
  if (header < 40 || bytes.size() < kFileHeader + 16) return {};
  const auto width = static_cast<int32_t>(LittleEndian(bytes, 18, 4));
  const auto height = static_cast<int32_t>(LittleEndian(bytes, 22, 4));
  // A negative height only means that the rows run from the top, so -480 counts as 480. INT32_MIN
  // is excluded because it has no positive counterpart for std::abs.
  if (width <= 0 || height == 0 || height == INT32_MIN) return {};
  return SizeOf(static_cast<uint32_t>(width), static_cast<uint32_t>(std::abs(height)));
}

// The camera's orientation in an Exif block (the bytes after "Exif\0\0"); 0 when it has none.
int ExifOrientation(std::span<const uint8_t> tiff) {
  if (tiff.size() < 8) return 0;
  // The first two bytes give the byte order of all the numbers that follow.
  const bool big = tiff[0] == 'M' && tiff[1] == 'M';
  if (!big && !(tiff[0] == 'I' && tiff[1] == 'I')) return 0;
  const auto read = [&](size_t at, int size) {
    return big ? BigEndian(tiff, at, size) : LittleEndian(tiff, at, size);
  };
  const uint32_t directory = read(4, 4);
  // Leaves room for the two-byte count. The block has at least 8 bytes, so the subtraction cannot
  // wrap.
  if (directory > tiff.size() - 2) return 0;
  const uint32_t entries = read(directory, 2);
  for (uint32_t i = 0; i < entries; ++i) {
    // Entries of 12 bytes follow the count. The tag stands first and a short value at byte 8,
    // which is why the whole entry must lie inside the block before any of it is read.
    const size_t entry = directory + 2 + size_t{12} * i;
    if (entry + 12 > tiff.size()) return 0;
    if (read(entry, 2) == 0x0112) return static_cast<int>(read(entry + 8, 2));
  }
  return 0;
}

// Walks from segment to segment up to the frame header, which holds the size. The orientation is
// kept on the way, since its Exif segment comes earlier in the file.
SIZE JpegSize(std::span<const uint8_t> bytes) {
  int orientation = 0;
  size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xFF) return {};
    const uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // Fill.
      // Any number of 0xFF bytes may precede a marker, so this moves on by one byte and looks
      // again.
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // Without a length.
      at += 2;
      continue;
    }
    // The length counts its own two bytes but not the marker. A segment at 2 with a length of 16
    // has its data at 6 and is followed by the next marker at 20.
    const size_t length = BigEndian(bytes, at + 2, 2);
    if (length < 2 || at + 2 + length > bytes.size()) return {};
    const std::span<const uint8_t> segment = bytes.subspan(at + 4, length - 2);
    // The same marker also carries other kinds of metadata, so the prefix decides.
    if (marker == 0xE1 && StartsWith(segment, {'E', 'x', 'i', 'f', 0, 0})) {
      orientation = ExifOrientation(segment.subspan(6));
    }
    // The three exceptions lie in the range of the frame markers but carry tables or are reserved.
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (segment.size() < 5) return {};
      // The sample precision comes first, then the height at byte 1 and the width at byte 3.
      const SIZE stored = SizeOf(BigEndian(segment, 3, 2), BigEndian(segment, 1, 2));
      // Codes 5 to 8 lay the picture on its side: 4000 x 3000 with code 6 is reported as 3000 x
      // 4000.
      const bool transposed = orientation >= 5 && orientation <= 8;
      return transposed ? SIZE{stored.cy, stored.cx} : stored;
    }
    if (marker == 0xDA) return {};  // The pixels began without a frame header.
    at += 2 + length;
  }
  return {};
}

// The size that the header declares, for the formats whose header tells it; none for others.
std::optional<SIZE> DeclaredSize(std::span<const uint8_t> bytes) {
  // Once the signature matches, a damaged header gives 0 x 0 and not "none", so MeasureImage does
  // not open a decoder for it.
  if (StartsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return PngSize(bytes);
  if (StartsWith(bytes, {0xFF, 0xD8})) return JpegSize(bytes);
  if (StartsWith(bytes, {'B', 'M'})) return BmpSize(bytes);
  // A GIF without a screen size takes that of its first frame, which the decoder finds.
  if (StartsWith(bytes, {'G', 'I', 'F'}) && bytes.size() >= 10) {
    const SIZE screen = SizeOf(LittleEndian(bytes, 6, 2), LittleEndian(bytes, 8, 2));
    if (Area(screen) > 0) return screen;
  }
  return std::nullopt;
}

// Of a decoder or a frame.
template <typename Source>
int ReadNumber(Source* source, const wchar_t* query) {
  // Gives 0 when the value is missing or of another type. The callers count on that: a missing
  // offset, delay, disposal or orientation then means the plain case.
  ComPtr<IWICMetadataQueryReader> reader;
  PROPVARIANT value{};
  if (FAILED(source->GetMetadataQueryReader(&reader)) ||
      FAILED(reader->GetMetadataByName(query, &value))) {
    return 0;
  }
  const int number = value.vt == VT_UI2 ? value.uiVal : value.vt == VT_UI1 ? value.bVal : 0;
  PropVariantClear(&value);
  return number;
}

SIZE FrameSize(IWICBitmapFrameDecode* frame) {
  UINT width = 0;
  UINT height = 0;
  // A null frame measures 0 x 0, so callers can pass on what Frame returned without a test.
  if (!frame || FAILED(frame->GetSize(&width, &height)) || width > INT_MAX || height > INT_MAX) {
    return {};
  }
  return {static_cast<LONG>(width), static_cast<LONG>(height)};
}

// How a camera says that the stored rows are not the upright ones.
struct Orientation {
  // Codes 0 and 1 and unknown ones change nothing. Code 6 is transposed with flip_y: the upright
  // top left pixel comes from the stored bottom left one, a quarter turn clockwise.
  static Orientation FromExif(int code) {
    return {.transposed = code >= 5 && code <= 8,
            .flip_x = code == 2 || code == 3 || code == 7 || code == 8,
            .flip_y = code == 3 || code == 4 || code == 6 || code == 7};
  }

  // Its own inverse, which DecodeStill uses to turn a size back.
  SIZE Apply(SIZE size) const { return transposed ? SIZE{size.cy, size.cx} : size; }

  TexturePtr Apply(const TexturePtr& stored) const {
    if (!stored || !(transposed || flip_x || flip_y)) return stored;
    const SIZE size = Apply(stored->size());
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<size_t>(Area(size)));
    // Goes through the upright picture row by row and looks up each stored pixel, so the result
    // can simply be appended.
    for (int y = 0; y < size.cy; ++y) {
      for (int x = 0; x < size.cx; ++x) {
        const int column = transposed ? y : x;
        const int row = transposed ? x : y;
        pixels.push_back(stored->PixelAt(flip_x ? stored->width() - 1 - column : column,
                                         flip_y ? stored->height() - 1 - row : row));
      }
    }
    return std::make_shared<Texture>(size.cx, size.cy, std::move(pixels));
  }

  bool transposed = false;
  bool flip_x = false;  // Of the stored picture.
  bool flip_y = false;
};

TexturePtr ShrunkToFit(const TexturePtr& texture, SIZE limit) {
  // A limit without a positive width and height means no limit.
  if (!texture || limit.cx <= 0 || limit.cy <= 0) return texture;
  if (texture->width() <= limit.cx && texture->height() <= limit.cy) return texture;
  const SIZE size = ShrinkToFit(texture->size(), limit);
  return Resample(texture->pixels(), size, {0, 0, size.cx, size.cy});
}

// One opened picture. The constructor finds the decoder, and the other methods then read from it;
// when nothing could be opened there are no frames, and sizes and pictures come out empty.
class Decoder {
 public:
  explicit Decoder(std::span<const uint8_t> encoded) {
    if (encoded.empty() || !imaging_.factory()) return;
    decoder_ = Codecs::Get().DecoderFor(encoded, MemoryStream(encoded).Get());
    // The second attempt covers the formats that Codecs does not list and failures there. It gets
    // a new stream, because the first decoder may have moved the position in its own.
    if (decoder_ ||
        SUCCEEDED(imaging_.factory()->CreateDecoderFromStream(
            MemoryStream(encoded).Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder_))) {
      decoder_->GetContainerFormat(&format_);
      decoder_->GetFrameCount(&frame_count_);
    }
  }

  bool IsGif() const { return format_ == GUID_ContainerFormatGif; }

  SIZE Size() const {
    if (IsGif()) return GifSize();
    const auto frame = MainFrame();
    return OrientationOf(frame.Get()).Apply(FrameSize(frame.Get()));
  }

  // Shrunk to fit `limit`, when it has one, as the rows are read.
  TexturePtr DecodeStill(SIZE limit) const {
    const auto frame = MainFrame();
    // With code 6, a stored 4000 x 3000 picture and a limit of 600 x 800, the upright 3000 x 4000
    // shrinks to 600 x 800 and the stored rows are scaled to 800 x 600. Turning comes last and so
    // handles only the small picture.
    const Orientation orientation = OrientationOf(frame.Get());
    const SIZE stored = FrameSize(frame.Get());
    SIZE target = stored;
    if (limit.cx > 0 && limit.cy > 0 && IsValidSize(stored)) {
      // The limit is the upright picture's: it applies to the stored one turned back.
      target = orientation.Apply(ShrinkToFit(orientation.Apply(stored), limit));
    }
    return orientation.Apply(Decode(frame.Get(), target));
  }

  // A frame of a GIF holds only what changed. A damaged or huge one ends the animation early.
  std::vector<AnimationFrame> DecodeGif(UINT max_frames, SIZE limit) const {
    const SIZE size = GifSize();
    if (!IsReasonable(size)) return {};
    // Carries the picture from one frame to the next. It keeps its full size even with a limit,
    // because later frames are placed in its coordinates.
    Canvas screen(size.cx, size.cy);
    std::vector<AnimationFrame> frames;
    int64_t pixels = 0;
    // The total is tested before a frame is added, so the last one may take it past the limit.
    // Frames count at their shrunken size.
    for (UINT i = 0; i < std::min(frame_count_, max_frames) && pixels < kMaxPixels; ++i) {
      AnimationFrame frame = ComposeGifFrame(Frame(i).Get(), screen);
      if (!frame.texture) break;
      frame.texture = ShrunkToFit(frame.texture, limit);
      pixels += Area(frame.texture->size());
      frames.push_back(std::move(frame));
    }
    return frames;
  }

 private:
  ComPtr<IWICBitmapFrameDecode> Frame(UINT index) const {
    ComPtr<IWICBitmapFrameDecode> frame;
    if (index < frame_count_) decoder_->GetFrame(index, &frame);
    return frame;
  }

  ComPtr<IWICBitmapFrameDecode> MainFrame() const {
    auto largest = Frame(0);
    // The loop runs only for icons; other formats use their first frame. Among icons of equal
    // width the earliest stays.
    for (UINT i = 1; format_ == GUID_ContainerFormatIco && i < frame_count_; ++i) {
      const auto frame = Frame(i);
      if (FrameSize(frame.Get()).cx > FrameSize(largest.Get()).cx) largest = frame;
    }
    return largest;
  }

  SIZE GifSize() const {
    const SIZE screen = {ReadNumber(decoder_.Get(), L"/logscrdesc/Width"),
                         ReadNumber(decoder_.Get(), L"/logscrdesc/Height")};
    return Area(screen) > 0 ? screen : FrameSize(Frame(0).Get());
  }

  Orientation OrientationOf(IWICBitmapFrameDecode* frame) const {
    // Other formats are taken as upright.
    if (!frame || format_ != GUID_ContainerFormatJpeg) return {};
    return Orientation::FromExif(ReadNumber(frame, L"/app1/ifd/{ushort=274}"));
  }

  // At `size`, when it differs from the frame's own.
  TexturePtr Decode(IWICBitmapFrameDecode* frame, std::optional<SIZE> scaled = {}) const {
    const SIZE stored = FrameSize(frame);
    const SIZE size = scaled.value_or(stored);
    // The steps are chained: frame, scaler if needed, converter. The pixels are pulled through
    // them by CopyPixels.
    ComPtr<IWICBitmapSource> source = frame;
    if (IsReasonable(stored) && (size.cx != stored.cx || size.cy != stored.cy)) {
      ComPtr<IWICBitmapScaler> scaler;
      if (FAILED(imaging_.factory()->CreateBitmapScaler(&scaler)) ||
          FAILED(scaler->Initialize(frame, size.cx, size.cy, WICBitmapInterpolationModeFant))) {
        return nullptr;
      }
      source = scaler;
    }
    ComPtr<IWICFormatConverter> converter;
    // The stored size is checked as well as the wanted one, so a small limit does not let an
    // enormous picture through. A null frame also ends here, before it is used.
    if (!IsReasonable(stored) || !IsReasonable(size) ||
        FAILED(imaging_.factory()->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(source.Get(), GUID_WICPixelFormat32bppBGRA,
                                     WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom))) {
      return nullptr;
    }
    std::vector<Pixel> pixels(static_cast<size_t>(Area(size)));
    if (FAILED(converter->CopyPixels(nullptr, size.cx * sizeof(Pixel),
                                     static_cast<UINT>(pixels.size() * sizeof(Pixel)),
                                     reinterpret_cast<BYTE*>(pixels.data())))) {
      return nullptr;
    }
    // The converter delivers straight alpha, while a texture holds premultiplied pixels.
    std::ranges::transform(pixels, pixels.begin(), Premultiply);
    return std::make_shared<Texture>(size.cx, size.cy, std::move(pixels));
  }

  // Leaves `screen` as the next frame expects it.
  AnimationFrame ComposeGifFrame(IWICBitmapFrameDecode* frame, Canvas& screen) const {
    const TexturePtr patch = Decode(frame);
    if (!patch) return {};
    const RECT place =
        RectAt({ReadNumber(frame, L"/imgdesc/Left"), ReadNumber(frame, L"/imgdesc/Top")},
               patch->width(), patch->height());
    const int disposal = ReadNumber(frame, L"/grctlext/Disposal");
    const milliseconds delay = kGifTick * ReadNumber(frame, L"/grctlext/Delay");

    // Taken before the frame is drawn, and only when the file asks to go back to it.
    const TexturePtr before = disposal == kRestorePrevious ? screen.ToTexture() : nullptr;
    // Blends, so the frame's transparent pixels keep what earlier frames have left.
    screen.DrawTexture(*patch, place);
    // The copy is made before the disposal below, which concerns only the next frame. Delays of 0
    // and 1 tick become 100 ms, and 2 ticks stay 20 ms.
    AnimationFrame composed = {screen.ToTexture(), delay < kShortestDelay ? kDefaultDelay : delay};
    if (disposal == kClearFrame) screen.Clear(place);
    if (before) {
      // DrawTexture blends, so without clearing first this frame would show through the
      // transparent parts of the restored one.
      screen.Clear(screen.ClipBounds());
      screen.DrawTexture(*before, screen.ClipBounds());
    }
    return composed;
  }

  Imaging imaging_;
  ComPtr<IWICBitmapDecoder> decoder_;
  GUID format_{};
  UINT frame_count_ = 0;
};

bool WritePng(IWICImagingFactory* factory, const Texture& texture, IStream* stream) {
  const Pixel* first = texture.pixels().data;
  std::vector<Color> colors(static_cast<size_t>(Area(texture.size())));
  // PNG stores straight alpha. The rows have no padding, so one pass covers the whole picture.
  std::transform(first, first + colors.size(), colors.begin(), Unpremultiply);

  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  // Each step needs the one before it, and the first failure stops the chain. The frame must be
  // committed before the encoder, which then finishes the file.
  return SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
         SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
         SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) &&
         SUCCEEDED(frame->Initialize(nullptr)) &&
         SUCCEEDED(frame->SetSize(texture.width(), texture.height())) &&
         SUCCEEDED(frame->SetPixelFormat(&format)) &&
         SUCCEEDED(frame->WritePixels(texture.height(), texture.width() * sizeof(Color),
                                      static_cast<UINT>(colors.size() * sizeof(Color)),
                                      reinterpret_cast<BYTE*>(colors.data()))) &&
         SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

std::vector<uint8_t> ReadAll(IStream* stream) {
  STATSTG status{};
  if (FAILED(stream->Stat(&status, STATFLAG_NONAME))) return {};
  std::vector<uint8_t> bytes(status.cbSize.LowPart);
  ULONG read = 0;
  // Writing has left the position at the end, and reading from there would give nothing.
  stream->Seek({}, STREAM_SEEK_SET, nullptr);
  stream->Read(bytes.data(), status.cbSize.LowPart, &read);
  // A short read counts as a failure, so no truncated data gets out.
  return read == bytes.size() ? bytes : std::vector<uint8_t>();
}

}  // namespace

bool IsDecodable(SIZE size) { return IsReasonable(size); }

SIZE MeasureImage(std::span<const uint8_t> encoded) {
  if (const std::optional<SIZE> declared = DeclaredSize(encoded)) return *declared;
  // For formats without a size in the header, such as icons and TIFF, a decoder has to open the
  // picture.
  return Decoder(encoded).Size();
}

TexturePtr DecodeImage(std::span<const uint8_t> encoded, SIZE limit) {
  // A damaged header measures 0 x 0 and is turned away here too.
  if (!IsReasonable(MeasureImage(encoded))) return nullptr;
  const Decoder decoder(encoded);
  if (!decoder.IsGif()) return decoder.DecodeStill(limit);
  // A GIF's first frame may cover only part of the screen, so it is composed like an animation of
  // one frame.
  const auto frames = decoder.DecodeGif(/*max_frames=*/1, limit);
  return frames.empty() ? nullptr : frames.front().texture;
}

std::vector<AnimationFrame> DecodeAnimation(std::span<const uint8_t> encoded, SIZE limit) {
  if (!IsReasonable(MeasureImage(encoded))) return {};
  const Decoder decoder(encoded);
  if (decoder.IsGif()) return decoder.DecodeGif(UINT_MAX, limit);
  const TexturePtr still = decoder.DecodeStill(limit);
  if (!still) return {};
  // The duration stays 0 for a still picture.
  return {{.texture = still}};
}

std::vector<uint8_t> EncodePng(const Texture& texture) {
  // Declared before the stream, so COM ends only after the stream has been released.
  const Imaging imaging;
  const ComPtr<IStream> stream = MemoryStream({});
  if (!imaging.factory() || !stream || !WritePng(imaging.factory(), texture, stream.Get())) {
    return {};
  }
  return ReadAll(stream.Get());
}

bool SavePng(const Texture& texture, const std::filesystem::path& path) {
  // Encoded in memory first, so a failure here leaves an existing file untouched.
  const std::vector<uint8_t> png = EncodePng(texture);
  if (png.empty()) return false;
  return basalt::WriteWholeFile(path.wstring(), png);
}

}  // namespace xvisor
