#include "demo/meeting/virtual_backgrounds.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "basalt/strings.h"
#include "demo/account/account.h"
#include "demo/core/configuration.h"
#include "demo/media/picture/look.h"
#include "demo/media/picture/own_background.h"
#include "demo/media/picture/room.h"
#include "xvisor/canvas.h"
#include "xvisor/texture.h"

namespace demo {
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

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream file(ToPath(path), std::ios::binary);
  if (!file) return {};
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

xvisor::TexturePtr ReadPicture(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadFile(path);
  return bytes.empty() ? nullptr : xvisor::DecodeImage(bytes);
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
  applied_ = saved.GetStr(kApplied);
  for (const Variant& path : saved[kOwn].AsArray()) all_.push_back({path.AsStr(), /*own=*/true});
  for (const Variant& path : saved[kSeen].AsArray()) seen_.push_back(path.AsStr());
  chroma_key_ = saved.GetBool(kChromaKey);
  has_key_color_ = saved.Has(kKeyColor);
  key_color_ = saved.GetUint32(kKeyColor);
  ShowApplied();
  account_connection_ = World::Get<Account>().changed.Connect([this] {
    if (!World::Get<Account>().signed_in()) ForgetOwn();
  });
}

VirtualBackgrounds::~VirtualBackgrounds() { SetOwnCameraBackground(nullptr); }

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

bool VirtualBackgrounds::Apply(const std::string& path) {
  if (path == applied_) return true;
  if (!ReadPicture(path)) return false;
  applied_ = path;
  ShowApplied();
  Save();
  return true;
}

void VirtualBackgrounds::ApplyNone() {
  if (applied_.empty()) return;
  applied_.clear();
  ShowApplied();
  Save();
}

VirtualBackgrounds::Verdict VirtualBackgrounds::Add(const std::string& path) {
  EnsureBundled();
  // Its header says how large it is before anything decodes it.
  const SIZE size = xvisor::MeasureImage(ReadFile(path));
  if (size.cx > 0 && size.cy > 0 && !xvisor::IsDecodable(size)) return Verdict::kTooLarge;
  if (!ReadPicture(path)) return Verdict::kUnreadable;
  if (std::ranges::none_of(all_, [&](const Background& known) { return known.path == path; })) {
    all_.push_back({path, /*own=*/true});
  }
  if (!Apply(path)) return Verdict::kUnreadable;
  Save();
  changed.Emit();
  return Verdict::kTaken;
}

void VirtualBackgrounds::Remove(const std::string& path) {
  const auto removed = std::ranges::remove_if(
      all_, [&](const Background& known) { return known.own && known.path == path; });
  if (removed.empty()) return;
  all_.erase(removed.begin(), removed.end());
  if (applied_ == path) {
    applied_.clear();
    ShowApplied();
  }
  Save();
}

// The files stay where the user keeps them; only the list forgets them.
void VirtualBackgrounds::ForgetOwn() {
  const bool applied_own = std::ranges::any_of(
      all_, [&](const Background& known) { return known.own && known.path == applied_; });
  if (std::erase_if(all_, [](const Background& known) { return known.own; }) == 0) return;
  if (applied_own) {
    applied_.clear();
    ShowApplied();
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

void VirtualBackgrounds::ShowApplied() {
  picture_ = applied_.empty() ? nullptr : ReadPicture(applied_);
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
