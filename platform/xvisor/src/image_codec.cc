// Decoding and encoding, through the Windows Imaging Component.

#include <objbase.h>
#include <shlwapi.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <fstream>
#include <optional>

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
constexpr milliseconds kGifTick{10};

enum GifDisposal { kClearFrame = 2, kRestorePrevious = 3 };

// The imaging factory, with COM kept running on this thread for as long as it is used.
class Imaging {
 public:
  Imaging() : started_com_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                     IID_PPV_ARGS(factory_.GetAddressOf()));
  }
  Imaging(const Imaging&) = delete;
  Imaging& operator=(const Imaging&) = delete;
  ~Imaging() {
    factory_.Reset();
    if (started_com_) CoUninitialize();
  }

  IWICImagingFactory* factory() const { return factory_.Get(); }

 private:
  const bool started_com_;
  ComPtr<IWICImagingFactory> factory_;
};

ComPtr<IStream> MemoryStream(std::span<const uint8_t> bytes) {
  ComPtr<IStream> stream;
  stream.Attach(SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size())));
  return stream;
}

int64_t Area(SIZE size) { return int64_t{size.cx} * size.cy; }

bool IsReasonable(SIZE size) { return IsValidSize(size) && Area(size) <= kMaxPixels; }

// Of a decoder or a frame.
template <typename Source>
int ReadNumber(Source* source, const wchar_t* query) {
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
  if (!frame || FAILED(frame->GetSize(&width, &height)) || width > INT_MAX || height > INT_MAX) {
    return {};
  }
  return {static_cast<LONG>(width), static_cast<LONG>(height)};
}

// How a camera says that the stored rows are not the upright ones.
struct Orientation {
  static Orientation FromExif(int code) {
    return {.transposed = code >= 5 && code <= 8,
            .flip_x = code == 2 || code == 3 || code == 7 || code == 8,
            .flip_y = code == 3 || code == 4 || code == 6 || code == 7};
  }

  SIZE Apply(SIZE size) const { return transposed ? SIZE{size.cy, size.cx} : size; }

  TexturePtr Apply(const TexturePtr& stored) const {
    if (!stored || !(transposed || flip_x || flip_y)) return stored;
    const SIZE size = Apply(stored->size());
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<size_t>(Area(size)));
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
  if (!texture || limit.cx <= 0 || limit.cy <= 0) return texture;
  if (texture->width() <= limit.cx && texture->height() <= limit.cy) return texture;
  const SIZE size = ShrinkToFit(texture->size(), limit);
  return Resample(texture->pixels(), size, {0, 0, size.cx, size.cy});
}

class Decoder {
 public:
  explicit Decoder(std::span<const uint8_t> encoded) {
    if (encoded.empty() || !imaging_.factory()) return;
    if (SUCCEEDED(imaging_.factory()->CreateDecoderFromStream(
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

  TexturePtr DecodeStill() const {
    const auto frame = MainFrame();
    return OrientationOf(frame.Get()).Apply(Decode(frame.Get()));
  }

  // A frame of a GIF holds only what changed. A damaged or huge one ends the animation early.
  std::vector<AnimationFrame> DecodeGif(UINT max_frames, SIZE limit) const {
    const SIZE size = GifSize();
    if (!IsReasonable(size)) return {};
    Canvas screen(size.cx, size.cy);
    std::vector<AnimationFrame> frames;
    int64_t pixels = 0;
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
    if (!frame || format_ != GUID_ContainerFormatJpeg) return {};
    return Orientation::FromExif(ReadNumber(frame, L"/app1/ifd/{ushort=274}"));
  }

  TexturePtr Decode(IWICBitmapFrameDecode* frame) const {
    const SIZE size = FrameSize(frame);
    ComPtr<IWICFormatConverter> converter;
    if (!IsReasonable(size) || FAILED(imaging_.factory()->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                     nullptr, 0, WICBitmapPaletteTypeCustom))) {
      return nullptr;
    }
    std::vector<Pixel> pixels(static_cast<size_t>(Area(size)));
    if (FAILED(converter->CopyPixels(nullptr, size.cx * sizeof(Pixel),
                                     static_cast<UINT>(pixels.size() * sizeof(Pixel)),
                                     reinterpret_cast<BYTE*>(pixels.data())))) {
      return nullptr;
    }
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

    const TexturePtr before = disposal == kRestorePrevious ? screen.ToTexture() : nullptr;
    screen.DrawTexture(*patch, place);
    AnimationFrame composed = {screen.ToTexture(), delay < kShortestDelay ? kDefaultDelay : delay};
    if (disposal == kClearFrame) screen.Clear(place);
    if (before) {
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
  std::transform(first, first + colors.size(), colors.begin(), Unpremultiply);

  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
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
  stream->Seek({}, STREAM_SEEK_SET, nullptr);
  stream->Read(bytes.data(), status.cbSize.LowPart, &read);
  return read == bytes.size() ? bytes : std::vector<uint8_t>();
}

}  // namespace

SIZE MeasureImage(std::span<const uint8_t> encoded) { return Decoder(encoded).Size(); }

TexturePtr DecodeImage(std::span<const uint8_t> encoded) {
  const Decoder decoder(encoded);
  if (!decoder.IsGif()) return decoder.DecodeStill();
  const auto frames = decoder.DecodeGif(/*max_frames=*/1, /*limit=*/{});
  return frames.empty() ? nullptr : frames.front().texture;
}

std::vector<AnimationFrame> DecodeAnimation(std::span<const uint8_t> encoded, SIZE limit) {
  const Decoder decoder(encoded);
  if (decoder.IsGif()) return decoder.DecodeGif(UINT_MAX, limit);
  const TexturePtr still = ShrunkToFit(decoder.DecodeStill(), limit);
  if (!still) return {};
  return {{.texture = still}};
}

std::vector<uint8_t> EncodePng(const Texture& texture) {
  const Imaging imaging;
  const ComPtr<IStream> stream = MemoryStream({});
  if (!imaging.factory() || !stream || !WritePng(imaging.factory(), texture, stream.Get())) {
    return {};
  }
  return ReadAll(stream.Get());
}

bool SavePng(const Texture& texture, const std::filesystem::path& path) {
  const std::vector<uint8_t> png = EncodePng(texture);
  if (png.empty()) return false;
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  file.close();
  return file.good();
}

}  // namespace xvisor
