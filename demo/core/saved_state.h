#pragma once

#include <filesystem>
#include <string_view>

#include "framework/variant.h"

namespace demo {

// What the demo remembers over a restart: demo_state.json in the data folder, with one section for
// each object that saves something. Objects with string keys, arrays, texts, numbers and booleans
// come back as they were. Nothing secret belongs here. An object of the world.
class SavedState {
 public:
  // Null when nothing was saved, or when the file is damaged. Lasts until the next Save.
  const framework::Variant& Load(std::string_view section);
  // The file is replaced in one step, so a crash leaves either the old state or the new.
  void Save(std::string_view section, framework::Variant value);
  // True once after a damaged file was found, which is then kept beside it as
  // demo_state.damaged.json.
  bool TakeDamageNotice();

 private:
  void ReadOnce();

  std::filesystem::path path_;
  framework::Variant sections_;
  bool damage_untold_ = false;
};

}  // namespace demo
