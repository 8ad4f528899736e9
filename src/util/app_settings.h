// What the product keeps on the machine: its settings file, its registry key and the language.
//
// Every installation writes a new "InstallTime" to the machine's key. While the user's key has a
// different one, the installer's language holds. Picking a language copies the time
// (SyncInstallTime), and from then on the settings file holds, until the next installation.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace util::app {

// The default language. The others are "en-us", "zh-tc", "ja" and "ko".
inline constexpr std::string_view kSimplifiedChinese = "zh-cn";

// The language to show.
std::string GetCurrnetLanguage();
// The one that was chosen in the installer.
std::string GetPackageLanguage();
// The one in the settings file.
std::string GetGloabalizationLanguage();
bool SetGloabalizationLanguage(std::string_view language);

bool IsNewInstall();
void SyncInstallTime();

// The full path of "config_info.ini".
std::wstring GetConfigInfoPath();
// At most 259 characters.
std::string GetConfigInfoValue(std::string_view section, std::string_view key,
                               std::string_view fallback);
bool WriteConfigInfo(std::string_view section, std::string_view key, std::string_view value);

std::wstring GetAppRegistryKey();
// Empty when the value is missing or longer than 256 characters.
std::string GetRegValueByKey(HKEY root, const std::wstring& sub_key, const std::wstring& name);
// Creates the key when it is missing.
void SetRegValueByKey(HKEY root, const std::wstring& sub_key, const std::wstring& name,
                      std::string_view value);

// The product's folder below the application-data and temporary folders, with both backslashes.
std::string GetAppDataSubPath();
std::wstring GetAppExeName();

}  // namespace util::app
