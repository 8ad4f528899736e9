#include "demo/meeting/virtual_backgrounds.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "basalt/resources.h"
#include "basalt/strings.h"
#include "basalt/threads.h"
#include "basalt/timer.h"
#include "demo/account/account.h"
#include "demo/core/configuration.h"
#include "demo/media/picture/look.h"
#include "demo/media/picture/own_background.h"
#include "demo/media/picture/room.h"
#include "xvisor/canvas.h"
#include "xvisor/texture.h"

namespace demo {

// A picture read from its file, or why there is none.
struct PictureFile {
  VirtualBackgrounds::Verdict verdict = VirtualBackgrounds::Verdict::kUnreadable;
  xvisor::TexturePtr picture;
};

namespace {

using framework::Variant;

constexpr char kSection[] = "virtual_backgrounds";
constexpr char kApplied[] = "applied";
constexpr char kOwn[] = "own";
constexpr char kSeen[] = "seen";
constexpr char kChromaKey[] = "chroma_key";
constexpr char kKeyColor[] = "key_color";  // Absent for the usual green.

// The rooms of these colleagues' cameras, and two plain gradients.
constexpr std::array<const char*, 4> kRooms = {"harbour", "studio", "library", "loft"};
struct Gradient {
  const char* name;
  xvisor::Color top;
  xvisor::Color bottom;
};
constexpr std::array<Gradient, 2> kGradients = {
    {{"dawn", 0xFFFBD3B0, 0xFF8FA8D8}, {"sea", 0xFF6FC3DF, 0xFF1C3F6E}}};
constexpr int kGradientWidth = 384;
constexpr int kGradientHeight = 216;

std::filesystem::path ToPath(const std::string& utf8) {
  return std::filesystem::path(basalt::ToWide(utf8));
}

std::string ToUtf8(const std::filesystem::path& path) { return basalt::ToUtf8(path.wstring()); }

// A background file larger than this is refused before it is read: no picture worth showing
// behind a person needs more, and reading more would hold the window.
constexpr uintmax_t kMaxPictureBytes = 20 << 20;
// The camera's picture is 1280 x 720: a background is decoded at no more than twice that, which
// keeps it sharp however the tile scales it, and a large photograph small in memory.
constexpr SIZE kShownLimit = {2560, 1440};

bool IsLocal(const std::string& path) { return basalt::IsLocalPath(basalt::ToWide(path)); }

// Measured without opening it.
bool IsTooLarge(const std::string& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(ToPath(path), error);
  return !error && size > kMaxPictureBytes;
}

// Read once, as the whole of what is then measured and decoded. Any thread.
PictureFile ReadPicture(const std::string& path) {
  using Verdict = VirtualBackgrounds::Verdict;
  // Refused before anything opens it, since opening it would hand another host the user's
  // credentials.
  if (!IsLocal(path)) return {Verdict::kNotLocal};
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(ToPath(path), error);
  if (error || size == 0) return {Verdict::kUnreadable};
  if (size > kMaxPictureBytes) return {Verdict::kTooLarge};
  std::ifstream file(ToPath(path), std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return {Verdict::kUnreadable};
  }
  // Its header says how large it is before anything decodes it.
  const SIZE declared = xvisor::MeasureImage(bytes);
  if (declared.cx > 0 && declared.cy > 0 && !xvisor::IsDecodable(declared)) {
    return {Verdict::kTooLarge};
  }
  xvisor::TexturePtr picture = xvisor::DecodeImage(bytes, kShownLimit);
  if (!picture) return {Verdict::kUnreadable};
  return {.picture = std::move(picture)};
}

xvisor::TexturePtr PaintGradient(const Gradient& gradient) {
  xvisor::Canvas canvas(kGradientWidth, kGradientHeight);
  canvas.FillGradient({0, 0, kGradientWidth, kGradientHeight}, gradient.top, gradient.bottom,
                      xvisor::Axis::kVertical);
  return canvas.ToTexture();
}

}  // namespace

VirtualBackgrounds::VirtualBackgrounds() {
  const Variant& saved = saved_state_.Load(kSection);
  // A state that names a file of another host, which no picture added since can, is not
  // followed: nothing is opened there without the user's word.
  applied_ = saved.GetStr(kApplied);
  if (!IsLocal(applied_)) applied_.clear();
  // One of the user's own that has grown past what a background may be is measured, not read, and
  // no longer offered.
  bool dropped = false;
  for (const Variant& path : saved[kOwn].AsArray()) {
    if (!IsLocal(path.AsStr())) continue;
    if (IsTooLarge(path.AsStr())) {
      dropped = true;
      saved_refusal_ = Verdict::kTooLarge;
      continue;
    }
    all_.push_back({path.AsStr(), /*own=*/true});
  }
  for (const Variant& path : saved[kSeen].AsArray()) seen_.push_back(path.AsStr());
  chroma_key_ = saved.GetBool(kChromaKey);
  has_key_color_ = saved.Has(kKeyColor);
  key_color_ = saved.GetUint32(kKeyColor);
  account_connection_ = World::Get<Account>().changed.Connect([this] {
    if (!World::Get<Account>().signed_in()) ForgetOwn();
  });
  if (dropped) Save();
  // The room shows until the picture has been read; one that cannot be shown any more is no
  // longer the chosen one.
  if (applied_.empty()) return;
  restoring_ = asked_ + 1;
  Read(applied_, [this](const std::string&, PictureFile file) {
    if (file.picture) return Show(std::move(file.picture));
    applied_.clear();
    saved_refusal_ = file.verdict;
    Save();
  });
}

VirtualBackgrounds::~VirtualBackgrounds() {
  alive_.reset();
  SetOwnCameraBackground(nullptr);
}

void VirtualBackgrounds::Read(const std::string& path, ReadHandler handler) {
  ++reading_;
  const uint64_t ticket = ++asked_;
  // A refusal that needs no file is told at once.
  if (!IsLocal(path)) return Take(ticket, path, ReadPicture(path), handler);
  const std::weak_ptr<VirtualBackgrounds*> alive = alive_;
  Util::ThreadSwitcher::PostTask(kReader, [ticket, path, alive, handler = std::move(handler)] {
    basalt::Post([ticket, path, alive, handler, file = ReadPicture(path)] {
      if (const auto self = alive.lock()) (*self)->Take(ticket, path, file, handler);
    });
  });
}

void VirtualBackgrounds::Take(uint64_t ticket, const std::string& path, PictureFile file,
                              const ReadHandler& handler) {
  --reading_;
  // What the user asked for since has the last word.
  if (ticket == asked_) handler(path, std::move(file));
}

const std::vector<VirtualBackgrounds::Background>& VirtualBackgrounds::all() {
  EnsureBundled();
  return all_;
}

void VirtualBackgrounds::EnsureBundled() {
  if (bundled_ready_) return;
  const std::filesystem::path data = World::Get<Configuration>().data_directory();
  if (data.empty()) return;
  bundled_ready_ = true;
  const std::filesystem::path folder = data / "backgrounds";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::vector<Background> bundled;
  const auto add = [&](const char* name, const auto& paint) {
    const std::filesystem::path file = folder / (std::string(name) + ".png");
    if (!std::filesystem::exists(file, error)) {
      if (const xvisor::TexturePtr picture = paint()) xvisor::SavePng(*picture, file);
    }
    const std::string path = ToUtf8(file);
    bundled.push_back({path, /*own=*/false, std::ranges::find(seen_, path) == seen_.end()});
  };
  for (const char* room : kRooms) add(room, [room] { return PaintRoom(ChooseLook(room)); });
  for (const Gradient& gradient : kGradients) {
    add(gradient.name, [&gradient] { return PaintGradient(gradient); });
  }
  all_.insert(all_.begin(), bundled.begin(), bundled.end());
}

void VirtualBackgrounds::Apply(const std::string& path) {
  if (path == applied_) {
    ++asked_;
    return;
  }
  Read(path, [this](const std::string& path, PictureFile file) {
    if (!file.picture) return refused.Emit(file.verdict);
    applied_ = path;
    Show(std::move(file.picture));
    Save();
  });
}

void VirtualBackgrounds::ApplyNone() {
  ++asked_;
  if (applied_.empty()) return;
  applied_.clear();
  Show(nullptr);
  Save();
}

void VirtualBackgrounds::Add(const std::string& path) {
  EnsureBundled();
  Read(path, [this](const std::string& path, PictureFile file) {
    if (!file.picture) return refused.Emit(file.verdict);
    if (std::ranges::none_of(all_, [&](const Background& known) { return known.path == path; })) {
      all_.push_back({path, /*own=*/true});
    }
    applied_ = path;
    Show(std::move(file.picture));
    Save();
  });
}

void VirtualBackgrounds::Remove(const std::string& path) {
  const auto removed = std::ranges::remove_if(
      all_, [&](const Background& known) { return known.own && known.path == path; });
  if (removed.empty()) return;
  all_.erase(removed.begin(), removed.end());
  if (applied_ == path) {
    ++asked_;
    applied_.clear();
    Show(nullptr);
  }
  Save();
}

// The files stay where the user keeps them; only the list forgets them.
void VirtualBackgrounds::ForgetOwn() {
  const bool applied_own = std::ranges::any_of(
      all_, [&](const Background& known) { return known.own && known.path == applied_; });
  // Whatever the account asked for that is still being read comes to nothing, whether or not it
  // had a picture of its own yet. The start's read of a bundled picture is nobody's wish.
  if (asked_ != restoring_ || applied_own) ++asked_;
  if (std::erase_if(all_, [](const Background& known) { return known.own; }) == 0) return;
  if (applied_own) {
    applied_.clear();
    Show(nullptr);
  }
  Save();
  changed.Emit();
}

void VirtualBackgrounds::MarkSeen(const std::string& path) {
  const auto found =
      std::ranges::find_if(all_, [&](const Background& known) { return known.path == path; });
  if (found == all_.end() || !found->is_new) return;
  found->is_new = false;
  seen_.push_back(path);
  Save();
}

void VirtualBackgrounds::SetChromaKey(bool on) {
  if (on == chroma_key_) return;
  chroma_key_ = on;
  Save();
}

void VirtualBackgrounds::SetKeyColor(uint32_t color) {
  has_key_color_ = true;
  key_color_ = color & 0xFFFFFF;
  Save();
}

void VirtualBackgrounds::ResetKeyColor() {
  if (!has_key_color_) return;
  has_key_color_ = false;
  key_color_ = 0;
  Save();
}

std::string VirtualBackgrounds::last_folder() const {
  for (auto known = all_.rbegin(); known != all_.rend(); ++known) {
    if (known->own) return ToUtf8(ToPath(known->path).parent_path());
  }
  return {};
}

uint32_t VirtualBackgrounds::ColorAt(float x, float y) const {
  constexpr uint32_t kGreen = 0x00B140;
  if (!picture_) return kGreen;
  const xvisor::ConstPixels pixels = picture_->pixels();
  const int column = std::clamp(static_cast<int>(x * pixels.width), 0, pixels.width - 1);
  const int row = std::clamp(static_cast<int>(y * pixels.height), 0, pixels.height - 1);
  return xvisor::Unpremultiply(pixels.Row(row)[column]) & 0xFFFFFF;
}

void VirtualBackgrounds::Show(xvisor::TexturePtr picture) {
  picture_ = std::move(picture);
  SetOwnCameraBackground(picture_);
}

void VirtualBackgrounds::Save() {
  auto own = Variant::Array();
  for (const Background& known : all_) {
    if (known.own) own.Append(known.path);
  }
  auto seen = Variant::Array();
  for (const std::string& path : seen_) seen.Append(path);
  auto saved = Variant::Object(
      {{kApplied, applied_}, {kOwn, own}, {kSeen, seen}, {kChromaKey, chroma_key_}});
  if (has_key_color_) saved.Set(kKeyColor, key_color_);
  saved_state_.Save(kSection, saved);
  changed.Emit();
}

}  // namespace demo
