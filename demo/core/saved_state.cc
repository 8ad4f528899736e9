#include "demo/core/saved_state.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "basalt/handles.h"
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

bool WriteThrough(const fs::path& path, std::string_view text) {
  const basalt::UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                              CREATE_ALWAYS, FILE_FLAG_WRITE_THROUGH, nullptr));
  DWORD written = 0;
  return file &&
         WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

bool Replace(const fs::path& path, std::string_view text) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  const fs::path draft = fs::path(path) += L".new";
  return WriteThrough(draft, text) &&
         MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

const Variant& SavedState::Load(std::string_view section) {
  ReadOnce();
  return sections_[section];
}

void SavedState::Save(std::string_view section, Variant value) {
  ReadOnce();
  sections_.Set(section, std::move(value));
  if (!path_.empty() && !Replace(path_, VariantToString(sections_))) {
    WriteLog(basalt::LogLevel::kFailure, "the saved state could not be written");
  }
}

void SavedState::ReadOnce() {
  const fs::path& directory = World::Get<Configuration>().data_directory();
  if (!path_.empty() || directory.empty()) return;
  path_ = directory / kFileName;

  std::optional<Variant> saved;
  {
    std::ifstream file(path_, std::ios::binary);
    if (!file) return;
    saved = ParseJson(std::string(std::istreambuf_iterator<char>(file), {}));
  }
  if (saved && saved->IsObject()) {
    sections_ = std::move(*saved);
    return;
  }
  WriteLog(basalt::LogLevel::kFailure, "the saved state is damaged; starting with defaults");
  damage_untold_ = true;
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
