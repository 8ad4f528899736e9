// The program's own texts, in the language of the user.
#pragma once

#include <string>
#include <string_view>

#include "basalt/export.h"

// The text with that id; English where the language has none. An unknown id is reported as a
// problem and gives an empty text.
BASALT_EXPORT std::wstring ZRLoadString(std::wstring_view id);

namespace ZRI18N {

// Loads the texts that a configuration such as "platform:I18N/config_ja.xml" names. On failure
// the texts in use stay. Until the first success they are English.
BASALT_EXPORT bool SetConfigFile(std::wstring_view domain, std::wstring_view config_path);

// The configuration for exactly "zh-cn", "en-us", "zh-tc", "ja", "ko" or "ms"; else empty.
BASALT_EXPORT std::wstring ConfigFileForLanguage(std::string_view language);

// The two above in one call. Texts that are already on screen do not change.
BASALT_EXPORT bool SetLanguage(std::string_view language);

// The code of the language in use; empty when no texts could be loaded.
BASALT_EXPORT std::string GetLanguage();

}  // namespace ZRI18N
