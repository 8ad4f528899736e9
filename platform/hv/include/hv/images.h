#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "basalt/handles.h"
#include "basalt/timer.h"
#include "hv/export.h"
#include "hv/geometry.h"
#include "xvisor/texture.h"

// Paths name a resource or a file on disk. A missing resource is reported; a missing file is not.
namespace Util::HV {

// In the file's own pixels, whatever the DPI scale; 0 x 0 on failure.
HV_EXPORT SIZE GetImageSize(std::wstring_view path);

// A resource at the size that it has at the current DPI scale, a file as it is; null on failure.
HV_EXPORT xvisor::TexturePtr LoadTexture(std::wstring_view path);

// From an ".ico" or ".cur" file. `size` is in device pixels; 0 takes the file's first picture.
HV_EXPORT basalt::UniqueIcon LoadIconEx(std::wstring_view path, int size = 0);

// The same at the DPI scale's cursor size, with the file's hot spot.
HV_EXPORT basalt::UniqueIcon LoadCursorEx(std::wstring_view path);

// Whether a picture of `size` takes the window's thread long enough to decode, a tenth of a second
// or more, that it is decoded elsewhere.
HV_EXPORT bool IsSlowToDecode(SIZE size);
// The worker that decodes those pictures for the players, one after another.
inline constexpr wchar_t kPictureWorker[] = L"hv-pictures";

// Loads a picture on a later turn of the message loop, and plays it if it is animated. A large
// picture is decoded on a worker, so that it holds no window: until it has been, there is no
// texture. Callbacks never run inside a call to the player, may destroy it, and end with it.
class HV_EXPORT ImagePlayer {
 public:
  struct Options {
    std::function<void(bool loaded)> on_loaded;
    std::function<void()> on_frame;  // The current texture has changed.
    SIZE container_size{};           // If given, frames are kept no larger than this.
  };

  ImagePlayer(std::wstring_view path, Options options);

  // Loads at once if that is still to come. Null for a bad picture, while emptied, and while a
  // large one is decoded.
  xvisor::TexturePtr GetCurrentTexture();

  // The size of that texture, in device pixels.
  SIZE GetImageInfo();

  // Gives the frames' memory back and stops playing, until `ReloadResource`.
  void EmptyResource();
  void ReloadResource();

 private:
  enum class State { kWaiting, kDecoding, kLoaded, kEmptied };

  void Load();
  void OnLoadDue();
  void OnDecoded(uint64_t ticket, std::vector<xvisor::AnimationFrame> frames);
  void Loaded();
  void AnnounceFrame();

  const std::wstring path_;
  const Options options_;
  State state_ = State::kEmptied;
  std::vector<xvisor::AnimationFrame> frames_;
  size_t current_ = 0;
  basalt::Timer load_timer_;
  basalt::Timer frame_timer_;
  uint64_t ticket_ = 0;  // Of the last decoding asked for; an earlier one's frames are dropped.
  // For the worker's answer, which may come after the player has gone.
  std::shared_ptr<ImagePlayer*> alive_ = std::make_shared<ImagePlayer*>(this);
};

}  // namespace Util::HV
