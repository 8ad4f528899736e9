#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "demo/core/saved_state.h"
#include "demo/core/signals.h"
#include "demo/core/world.h"
#include "xvisor/texture.h"

namespace demo {

struct PictureFile;

// The pictures that the user's camera can show behind the person: a few that come with the client,
// which are painted into the data folder when first needed, and the user's own, added from files.
// The one applied, the user's own and the green screen are kept over a restart. The user's own are
// the account's: a sign-out leaves none of them to a guest. An object of the world.
class VirtualBackgrounds {
 public:
  struct Background {
    std::string path;  // UTF-8.
    bool own = false;
    bool is_new = false;  // Bundled, and not yet seen by the user.
  };

  // The worker that reads and decodes pictures, so that a large one holds neither the start nor
  // the window. Being one thread, it answers in the order of asking.
  static constexpr wchar_t kReader[] = L"demo-backgrounds";

  VirtualBackgrounds();
  // The camera shows the room again: a world started anew reads its own.
  ~VirtualBackgrounds();

  const std::vector<Background>& all();
  // Empty: none, the room itself.
  const std::string& applied() const { return applied_; }
  // Pictures are read and decoded on a worker: what they change comes later, with `changed`,
  // or `refused` tells why nothing did. Nothing changes unless the picture is taken.
  void Apply(const std::string& path);
  void ApplyNone();
  // The user's own picture, added last and applied.
  void Add(const std::string& path);
  // Whether a picture is still being read.
  bool reading() const { return reading_ > 0; }
  // Only the user's own.
  void Remove(const std::string& path);
  void MarkSeen(const std::string& path);

  bool chroma_key() const { return chroma_key_; }
  void SetChromaKey(bool on);
  // 0xRRGGBB; none while the green screen takes the usual green.
  bool has_key_color() const { return has_key_color_; }
  uint32_t key_color() const { return key_color_; }
  void SetKeyColor(uint32_t color);
  // 0xRRGGBB of the applied picture at a place given in fractions of its size; the usual green
  // without one.
  uint32_t ColorAt(float x, float y) const;
  void ResetKeyColor();

  // The folder of the last picture added.
  std::string last_folder() const;

  Signal<> changed;
  // Why a picture that was asked for was not taken: it cannot be read, it has more bytes or
  // pixels than a background may, or it lies on another host, where it is not opened.
  enum class Verdict { kUnreadable, kTooLarge, kNotLocal };
  Signal<Verdict> refused;
  // Why a picture of the last run could not be used, once: the one applied, or one of the user's
  // own that has grown past what a background may be and is no longer offered. Told with `changed`.
  std::optional<Verdict> TakeSavedRefusal() { return std::exchange(saved_refusal_, std::nullopt); }

 private:
  using ReadHandler = std::function<void(const std::string& path, PictureFile file)>;
  // Calls `handler` on this thread once the picture has been read, unless this object has gone.
  void Read(const std::string& path, ReadHandler handler);
  void Take(uint64_t ticket, const std::string& path, PictureFile file, const ReadHandler& handler);
  void EnsureBundled();
  void ForgetOwn();
  void Show(xvisor::TexturePtr picture);
  void Save();

  xvisor::TexturePtr picture_;  // The applied one, decoded at the size at which it is shown.
  SavedState& saved_state_ = World::Get<SavedState>();
  std::vector<Background> all_;
  bool bundled_ready_ = false;
  std::string applied_;
  bool chroma_key_ = false;
  bool has_key_color_ = false;
  uint32_t key_color_ = 0;
  std::vector<std::string> seen_;
  std::optional<Verdict> saved_refusal_;
  Connection account_connection_;
  int reading_ = 0;
  uint64_t asked_ = 0;      // The number of the user's last wish, read or not.
  uint64_t restoring_ = 0;  // The number of the start's read of the picture applied before.
  // For the answers of the worker, which may come after this object has gone.
  std::shared_ptr<VirtualBackgrounds*> alive_ = std::make_shared<VirtualBackgrounds*>(this);
};

}  // namespace demo
