/*
 * Builds string tables from configuration files and holds the one in use. Load reads the
 * configuration, then the bundle that it names, and last the texts of the module packs. Tables are
 * shared as const, so a reader keeps its table unchanged while SetCurrent or Reload puts another
 * in its place.
 */
#include "string_table.h"

#include <mutex>
#include <utility>

#include "basalt/diagnostics.h"
#include "basalt/i18n.h"
#include "basalt/never_destroyed.h"
#include "basalt/resources.h"
#include "basalt/strings.h"
#include "module_packs.h"
#include "xml_list.h"

namespace basalt {
namespace {

constexpr std::string_view kDefaultLanguage = "en-us";

struct CurrentTable {
  std::recursive_mutex mutex;  // Loading logs, and a log sink may do anything.
  std::shared_ptr<const StringTable> table;
};

CurrentTable& State() {
  static NeverDestroyed<CurrentTable> state;
  return *state;
}

std::optional<std::vector<XmlRecord>> ReadList(std::wstring_view path, const char* element) {
  const std::optional<ResourceBytes> file = ReadResource(path);
  auto records = file ? ParseXmlList(file->text(), element) : std::nullopt;
  if (!records) Log(LogLevel::kError, "language file is missing or damaged: " + ToUtf8(path));
  return records;
}

// A module has no texts of a language it does not know; it then shows none of that language.
void AddModuleTexts(StringTable& table) {
  const std::string name = ModulePacks::TextsOf(table.language);
  for (const ResourcePack& pack : ModulePacks::All()) {
    const std::optional<ResourceBytes> file = pack.Find(name);
    auto strings = file ? ParseXmlList(file->text(), "String") : std::nullopt;
    if (!strings) continue;
    for (XmlRecord& string : *strings) {
      // An id that is there already keeps its text, so the program's texts win over a module's,
      // and an earlier pack's over a later one's.
      if (!table.texts.emplace(std::move(string["id"]), std::move(string["text"])).second) {
        ReportProblem("a module's text has the id of another: " + ToUtf8(string["id"]));
      }
    }
  }
}

}  // namespace

std::shared_ptr<const StringTable> StringTable::Load(std::wstring_view config_path) {
  auto languages = ReadList(config_path, "Language");
  if (!languages || languages->empty()) return nullptr;
  // Only the first Language element counts.
  XmlRecord& language = languages->front();
  auto strings = ReadList(language["bundle"], "String");
  if (!strings) return nullptr;

  const auto table = std::make_shared<StringTable>();
  table->config_path = config_path;
  table->language = ToUtf8(language["code"]);
  for (XmlRecord& string : *strings) {
    // Of two strings with the same id in the bundle, the first is kept.
    table->texts.emplace(std::move(string["id"]), std::move(string["text"]));
  }
  AddModuleTexts(*table);
  return table;
}

std::shared_ptr<const StringTable> StringTable::Current() {
  const std::lock_guard lock(State().mutex);
  // Loading under the lock keeps two threads from both loading the default. After a failure the
  // table stays null, and the next call tries again.
  if (!State().table) State().table = Load(ZRI18N::ConfigFileForLanguage(kDefaultLanguage));
  return State().table;
}

void StringTable::SetCurrent(std::shared_ptr<const StringTable> table) {
  const std::lock_guard lock(State().mutex);
  // Setting null makes the next Current load the default language.
  State().table = std::move(table);
}

void StringTable::Reload() {
  const std::lock_guard lock(State().mutex);
  // With no table yet there is nothing to renew; the first Current will take in the packs added by
  // then.
  if (!State().table) return;
  // If loading fails, the present table stays in use.
  if (auto table = Load(State().table->config_path)) State().table = std::move(table);
}

}  // namespace basalt
