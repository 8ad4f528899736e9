/*
 * Keeps named sections of one JSON object in memory and in a file. The public methods call
 * ReadOnce first, which loads the file as soon as the data directory is known. Save then changes
 * one section and rewrites the whole file. A damaged file is renamed and noted for
 * TakeDamageNotice.
 */
#include "demo/core/saved_state.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "basalt/files.h"
#include "demo/core/configuration.h"
#include "demo/core/json/json.h"
#include "demo/core/log_file.h"
#include "demo/core/world.h"

namespace demo {
namespace {

namespace fs = std::filesystem;
using framework::Variant;

constexpr wchar_t kFileName[] = L"demo_state.json";
// Where a damaged file is kept, so that the next save does not overwrite what it held.
constexpr wchar_t kDamagedFileName[] = L"demo_state.damaged.json";

bool Replace(const fs::path& path, std::string_view text) {
  std::error_code ignored;  // The write below fails as well.
  fs::create_directories(path.parent_path(), ignored);
  return basalt::WriteWholeFile(path.wstring(),
                                {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace

const Variant& SavedState::Load(std::string_view section) {
  ReadOnce();
  return sections_[section];
}

void SavedState::Save(std::string_view section, Variant value) {
  ReadOnce();
  sections_.Set(section, std::move(value));
  // Without a data directory the value stays in memory and no failure is logged.
  if (!path_.empty() && !Replace(path_, VariantToString(sections_))) {
    WriteLog(basalt::LogLevel::kFailure, "the saved state could not be written");
  }
}

void SavedState::ReadOnce() {
  const fs::path& directory = World::Get<Configuration>().data_directory();
  // A set path_ marks the read as done, even if the file was missing; an unknown directory is
  // tried again on the next call.
  if (!path_.empty() || directory.empty()) return;
  path_ = directory / kFileName;

  std::optional<Variant> saved;
  {
    // The block closes the file before MoveFileExW has to rename it.
    std::ifstream file(path_, std::ios::binary);
    if (!file) return;
    saved = ParseJson(std::string(std::istreambuf_iterator<char>(file), {}));
  }
  // Valid JSON with another root, such as [1], counts as damage too.
  if (saved && saved->IsObject()) {
    sections_ = std::move(*saved);
    return;
  }
  WriteLog(basalt::LogLevel::kFailure, "the saved state is damaged; starting with defaults");
  damage_untold_ = true;
  // An earlier damaged copy is overwritten, so just the latest one is kept.
  if (!MoveFileExW(path_.c_str(), (directory / kDamagedFileName).c_str(),
                   MOVEFILE_REPLACE_EXISTING)) {
    WriteLog(basalt::LogLevel::kFailure, "the damaged saved state could not be put aside");
  }
}

bool SavedState::TakeDamageNotice() {
  ReadOnce();
  return std::exchange(damage_untold_, false);
}

}  // namespace demo
