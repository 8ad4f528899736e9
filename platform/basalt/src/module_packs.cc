/*
 * Keeps the list of opened module packs for the whole process behind one mutex. Adding a pack also
 * has StringTable rebuild the texts in use, and that rebuild comes back here through All to read
 * the packs.
 */
#include "module_packs.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "basalt/diagnostics.h"
#include "basalt/never_destroyed.h"
#include "basalt/strings.h"
#include "string_table.h"

namespace basalt {
namespace {

struct Registered {
  std::wstring path;
  ResourcePack pack;
};

struct State {
  std::mutex mutex;
  std::vector<Registered> packs;
};

State& Packs() {
  static NeverDestroyed<State> state;
  return *state;
}

}  // namespace

bool AddModulePack(const std::wstring& path) { return ModulePacks::Add(path); }

bool ModulePacks::Add(const std::wstring& path) {
  {
    const std::lock_guard lock(Packs().mutex);
    // Only case is ignored; two different spellings of one path, such as a relative and a full
    // one, count as two packs.
    const auto same = [&](const Registered& known) { return EqualsIgnoringCase(known.path, path); };
    if (std::ranges::any_of(Packs().packs, same)) return true;
  }
  std::optional<ResourcePack> pack = ResourcePack::Open(path);
  if (!pack) {
    Log(LogLevel::kError, "module pack is missing or damaged: " + ToUtf8(path));
    return false;
  }
  {
    // The lock must end with this block: Reload calls All, which takes the same mutex, and a
    // std::mutex cannot be locked twice by one thread.
    const std::lock_guard lock(Packs().mutex);
    Packs().packs.push_back({path, std::move(*pack)});
  }
  // The texts in use are made again, so that the module's own are among them.
  StringTable::Reload();
  return true;
}

// Returns copies, so callers search without the lock, and their packs stay usable after Clear.
std::vector<ResourcePack> ModulePacks::All() {
  const std::lock_guard lock(Packs().mutex);
  std::vector<ResourcePack> packs;
  for (const Registered& registered : Packs().packs) packs.push_back(registered.pack);
  return packs;
}

void ModulePacks::Clear() {
  const std::lock_guard lock(Packs().mutex);
  Packs().packs.clear();
}

std::string ModulePacks::TextsOf(std::string_view language) {
  return "i18n/" + std::string(language) + ".xml";
}

}  // namespace basalt
