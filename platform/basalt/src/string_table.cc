#include "string_table.h"

#include <mutex>
#include <utility>

#include "basalt/diagnostics.h"
#include "basalt/i18n.h"
#include "basalt/never_destroyed.h"
#include "basalt/resources.h"
#include "basalt/strings.h"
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

}  // namespace

std::shared_ptr<const StringTable> StringTable::Load(std::wstring_view config_path) {
  auto languages = ReadList(config_path, "Language");
  if (!languages || languages->empty()) return nullptr;
  XmlRecord& language = languages->front();
  auto strings = ReadList(language["bundle"], "String");
  if (!strings) return nullptr;

  const auto table = std::make_shared<StringTable>();
  table->language = ToUtf8(language["code"]);
  for (XmlRecord& string : *strings) {
    table->texts.emplace(std::move(string["id"]), std::move(string["text"]));
  }
  return table;
}

std::shared_ptr<const StringTable> StringTable::Current() {
  const std::lock_guard lock(State().mutex);
  if (!State().table) State().table = Load(ZRI18N::ConfigFileForLanguage(kDefaultLanguage));
  return State().table;
}

void StringTable::SetCurrent(std::shared_ptr<const StringTable> table) {
  const std::lock_guard lock(State().mutex);
  State().table = std::move(table);
}

}  // namespace basalt
