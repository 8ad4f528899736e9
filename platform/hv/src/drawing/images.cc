/*
 * Loads textures, icons and cursors by path, and plays animated pictures. The player waits on a
 * timer or a first request, decodes small pictures at once and large ones on a worker, then
 * announces the frames through timers. Its state and ticket decide whether a decoded result is
 * still wanted.
 */
#include "hv/images.h"

#include "basalt/threads.h"
#include "drawing/picture.h"
#include "hv/dpi.h"

namespace Util::HV {
namespace {

constexpr int kCursorSize = 32;
constexpr int64_t kSlowArea = 2048 * 2048;

basalt::UniqueIcon LoadIconFile(std::wstring_view path, UINT type, int size) {
  // Turns away empty paths and missing files; LoadImageW() then reads the file again itself.
  if (!hv::ReadPictureFile(path)) return {};
  return basalt::UniqueIcon(static_cast<HICON>(
      LoadImageW(nullptr, FS::ConvertToPureFile(path).c_str(), type, size, size, LR_LOADFROMFILE)));
}

}  // namespace

// Multiplied in 64 bits, as 65536x65536 would overflow an int. Exactly 2048x2048 is not slow yet.
bool IsSlowToDecode(SIZE size) { return int64_t{size.cx} * size.cy > kSlowArea; }

SIZE GetImageSize(std::wstring_view path) {
  const auto file = hv::ReadPictureFile(path);
  return file ? xvisor::MeasureImage(file->span()) : SIZE{};
}

xvisor::TexturePtr LoadTexture(std::wstring_view path) {
  const auto picture = hv::Picture::Load(path);
  return picture ? picture->texture() : nullptr;
}

basalt::UniqueIcon LoadIconEx(std::wstring_view path, int size) {
  return LoadIconFile(path, IMAGE_ICON, size);
}

basalt::UniqueIcon LoadCursorEx(std::wstring_view path) {
  return LoadIconFile(path, IMAGE_CURSOR, DPI::Scale(kCursorSize));
}

ImagePlayer::ImagePlayer(std::wstring_view path, Options options)
    : path_(path), options_(std::move(options)) {
  ReloadResource();
}

xvisor::TexturePtr ImagePlayer::GetCurrentTexture() {
  // Does not wait for the timer. A large picture still gives null until its frames arrive.
  Load();
  return frames_.empty() ? nullptr : frames_[current_].texture;
}

SIZE ImagePlayer::GetImageInfo() {
  const xvisor::TexturePtr texture = GetCurrentTexture();
  return texture ? texture->size() : SIZE{};
}

void ImagePlayer::EmptyResource() {
  state_ = State::kEmptied;
  ++ticket_;
  frames_.clear();
  load_timer_.Stop();
  frame_timer_.Stop();
}

void ImagePlayer::ReloadResource() {
  // Does nothing unless emptied, so a real reload calls EmptyResource() first.
  if (state_ != State::kEmptied) return;
  state_ = State::kWaiting;
  load_timer_.StartOnce(0, [this] { OnLoadDue(); });
}

void ImagePlayer::Load() {
  if (state_ != State::kWaiting) return;
  // Set before reading, so that a file that fails is not tried again at each request.
  state_ = State::kLoaded;
  current_ = 0;
  const auto file = hv::ReadPictureFile(path_);
  if (!file) return;
  const SIZE size = xvisor::MeasureImage(file->span());
  if (!IsSlowToDecode(size)) {
    frames_ = xvisor::DecodeAnimation(file->span(), options_.container_size);
    return;
  }
  state_ = State::kDecoding;
  const uint64_t ticket = ++ticket_;
  const std::weak_ptr<ImagePlayer*> alive = alive_;
  // The worker gets copies and touches no member; the player is looked up only in the task posted
  // back, and may be gone by then.
  Util::ThreadSwitcher::PostTask(kPictureWorker, [file = *file, limit = options_.container_size,
                                                  alive, ticket] {
    basalt::Post([frames = xvisor::DecodeAnimation(file.span(), limit), alive, ticket]() mutable {
      if (const auto player = alive.lock()) (*player)->OnDecoded(ticket, std::move(frames));
    });
  });
}

void ImagePlayer::OnDecoded(uint64_t ticket, std::vector<xvisor::AnimationFrame> frames) {
  // If a load had ticket 5, emptying makes it 6 and the next load 7, so the late result of 5 is
  // dropped.
  if (ticket != ticket_ || state_ != State::kDecoding) return;
  state_ = State::kLoaded;
  // The timer may still be pending if GetCurrentTexture() began the load, and would announce it a
  // second time.
  load_timer_.Stop();
  frames_ = std::move(frames);
  Loaded();
}

void ImagePlayer::OnLoadDue() {
  Load();
  if (state_ != State::kDecoding) Loaded();
}

void ImagePlayer::Loaded() {
  const bool loaded = !frames_.empty();
  // The first frame is announced by the timer too, so that no callback follows another in one call.
  if (loaded) {
    frame_timer_.StartOnce(0, [this] { AnnounceFrame(); });
  }
  // A copy is called, as the callback may change or destroy the player; nothing of the player is
  // used afterwards.
  if (const auto on_loaded = options_.on_loaded) on_loaded(loaded);
}

void ImagePlayer::AnnounceFrame() {
  if (frames_.size() > 1) {
    // Set before the callback below, so that a callback that empties the player also stops this
    // timer.
    frame_timer_.StartOnce(static_cast<int>(frames_[current_].duration.count()), [this] {
      current_ = (current_ + 1) % frames_.size();
      AnnounceFrame();
    });
  }
  if (const auto on_frame = options_.on_frame) on_frame();
}

}  // namespace Util::HV
