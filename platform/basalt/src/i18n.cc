/*
 * Looks up display texts by id in the string table in use, and chooses which table that is. A
 * language code is turned into a configuration path by kConfigFiles, and StringTable loads that
 * configuration. Only a table that has loaded replaces the current one, so a failed switch leaves
 * the old texts in place.
 */
#include "basalt/i18n.h"

#include <utility>

#include "basalt/diagnostics.h"
#include "basalt/strings.h"
#include "string_table.h"

using basalt::StringTable;

std::wstring ZRLoadString(std::wstring_view id) {
  // The shared pointer keeps this table alive during the search, even if another thread sets a new
  // one meanwhile.
  if (const auto table = StringTable::Current()) {
    const auto entry = table->texts.find(id);
    if (entry != table->texts.end()) return entry->second;
  }
  // Reached for an unknown id and also when no table could be loaded.
  basalt::ReportProblem("missing string: " + basalt::ToUtf8(id));
  return {};
}

namespace ZRI18N {
namespace {

// The only set of texts that there is.
constexpr std::wstring_view kPlatformDomain = L"platform";

constexpr std::pair<std::string_view, std::wstring_view> kConfigFiles[] = {
    {"zh-cn", L"platform:I18N/config.xml"},    {"en-us", L"platform:I18N/config_en.xml"},
    {"zh-tc", L"platform:I18N/config_tc.xml"}, {"ja", L"platform:I18N/config_ja.xml"},
    {"ko", L"platform:I18N/config_ko.xml"},    {"ms", L"platform:I18N/config_ms.xml"},
};

}  // namespace

bool SetConfigFile(std::wstring_view domain, std::wstring_view config_path) {
  if (domain != kPlatformDomain) return false;
  auto table = StringTable::Load(config_path);
  if (!table) return false;
  StringTable::SetCurrent(std::move(table));
  return true;
}

std::wstring ConfigFileForLanguage(std::string_view language) {
  for (const auto& [code, file] : kConfigFiles) {
    // The match is exact: "en-us" is found, "en-US" and "en" are not.
    if (code == language) return std::wstring(file);
  }
  return {};
}

bool SetLanguage(std::string_view language) {
  const std::wstring file = ConfigFileForLanguage(language);
  return !file.empty() && SetConfigFile(kPlatformDomain, file);
}

std::string GetLanguage() {
  const auto table = StringTable::Current();
  return table ? table->language : std::string();
}

}  // namespace ZRI18N
