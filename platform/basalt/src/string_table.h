#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace basalt {

// The texts of one language. A configuration names the bundle that holds them:
//
//   <I18N><Language code="ja" bundle="platform:I18N/1041/StringBundle.xml"/></I18N>
//   <StringBundle><String id="IDS_OK" text="OK"/></StringBundle>
//
// The texts of the modules' packs (ModulePacks) for that language follow the program's.
struct StringTable {
  // Null when the configuration or its bundle is missing or damaged.
  static std::shared_ptr<const StringTable> Load(std::wstring_view config_path);

  // The one in use, English unless another was set; null when none can be loaded.
  static std::shared_ptr<const StringTable> Current();
  static void SetCurrent(std::shared_ptr<const StringTable> table);
  // Makes the one in use again from its configuration, as when a module has added texts.
  static void Reload();

  std::wstring config_path;
  std::string language;
  std::map<std::wstring, std::wstring, std::less<>> texts;
};

}  // namespace basalt
