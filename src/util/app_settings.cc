#include "util/app_settings.h"

#include <shlobj.h>

#include <utility>

#include "basalt/handles.h"
#include "basalt/i18n.h"
#include "basalt/resources.h"
#include "util/log.h"
#include "util/text.h"

namespace util::app {
namespace {

constexpr wchar_t kRegistryKey[] = L"SOFTWARE\\Brovik\\Orvane";
constexpr wchar_t kInstallTime[] = L"InstallTime";
constexpr wchar_t kInstallerLanguage[] = L"Installer Language";
constexpr size_t kLongestRegistryText = 256;

constexpr char kDataSubPath[] = "\\Brovik\\Orvane\\";
constexpr wchar_t kSettingsFile[] = L"config_info.ini";
constexpr char kLanguageSection[] = "globalization_language";
constexpr char kLanguageKey[] = "language";

// By Windows language identifier.
constexpr std::pair<std::string_view, std::string_view> kInstallerLanguages[] = {
    {"2052", kSimplifiedChinese},
    {"1033", "en-us"},
    {"1028", "zh-tc"},
    {"1041", "ja"},
    {"1042", "ko"},
};

std::string_view LanguageOfIdentifier(std::string_view identifier) {
  for (const auto& [known_identifier, language] : kInstallerLanguages) {
    if (known_identifier == identifier) return language;
  }
  return kSimplifiedChinese;
}

std::string ReadRegistryText(HKEY root, const std::wstring& sub_key, const std::wstring& name) {
  basalt::UniqueKey key;
  if (const LSTATUS status = RegOpenKeyExW(root, sub_key.c_str(), 0, KEY_READ, key.Receive())) {
    ORVANE_LOG(Trace) << "RegOpenKeyEx  open_status = " << status;
    return {};
  }
  // The registry does not promise a terminator, so the last unit is kept for one.
  wchar_t text[kLongestRegistryText + 1] = {};
  DWORD bytes = kLongestRegistryText * sizeof(wchar_t);
  if (const LSTATUS status = RegQueryValueExW(key.Get(), name.c_str(), nullptr, nullptr,
                                              reinterpret_cast<BYTE*>(text), &bytes)) {
    ORVANE_LOG(Trace) << "RegQueryValueEx  query_status = " << status;
    return {};
  }
  return Utf16ToUtf8(text);
}

}  // namespace

std::string GetCurrnetLanguage() {
  std::string language = IsNewInstall() ? GetPackageLanguage() : GetGloabalizationLanguage();
  // A language that the client has no texts for, as a settings file edited by hand may hold,
  // would end the start as if the installation were damaged.
  if (ZRI18N::ConfigFileForLanguage(language).empty()) {
    ORVANE_LOG(Failure) << "no texts for the language " << language;
    language = kSimplifiedChinese;
  }
  ORVANE_LOG(Trace) << "language = " << language;
  return language;
}

std::string GetPackageLanguage() {
  std::string language(
      LanguageOfIdentifier(GetRegValueByKey(HKEY_LOCAL_MACHINE, kRegistryKey, kInstallerLanguage)));
  ORVANE_LOG(Trace) << "GetPackageLanguage  language = " << language;
  return language;
}

std::string GetGloabalizationLanguage() {
  std::string language = GetConfigInfoValue(kLanguageSection, kLanguageKey, kSimplifiedChinese);
  ORVANE_LOG(Trace) << "language = " << language;
  return language;
}

bool SetGloabalizationLanguage(std::string_view language) {
  ORVANE_LOG(Trace) << "language = " << language;
  return WriteConfigInfo(kLanguageSection, kLanguageKey, language);
}

bool IsNewInstall() {
  const bool is_new = GetRegValueByKey(HKEY_LOCAL_MACHINE, kRegistryKey, kInstallTime) !=
                      GetRegValueByKey(HKEY_CURRENT_USER, kRegistryKey, kInstallTime);
  ORVANE_LOG(Trace) << "is_new_install  = " << is_new << " reg_path = " << kRegistryKey;
  return is_new;
}

void SyncInstallTime() {
  SetRegValueByKey(HKEY_CURRENT_USER, kRegistryKey, kInstallTime,
                   GetRegValueByKey(HKEY_LOCAL_MACHINE, kRegistryKey, kInstallTime));
}

std::wstring GetConfigInfoPath() {
  static const std::wstring path = [] {
    wchar_t folder[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    return folder + Utf8ToUtf16(kDataSubPath) + kSettingsFile;
  }();
  return path;
}

std::string GetConfigInfoValue(std::string_view section, std::string_view key,
                               std::string_view fallback) {
  wchar_t value[MAX_PATH] = {};
  GetPrivateProfileStringW(Utf8ToUtf16(section).c_str(), Utf8ToUtf16(key).c_str(),
                           Utf8ToUtf16(fallback).c_str(), value, MAX_PATH,
                           GetConfigInfoPath().c_str());
  return Utf16ToUtf8(value);
}

bool WriteConfigInfo(std::string_view section, std::string_view key, std::string_view value) {
  const std::wstring path = GetConfigInfoPath();
  // On a user's first start nothing has made the folder yet.
  SHCreateDirectoryExW(nullptr, Util::FS::GetParentDir(path).c_str(), nullptr);
  return WritePrivateProfileStringW(Utf8ToUtf16(section).c_str(), Utf8ToUtf16(key).c_str(),
                                    Utf8ToUtf16(value).c_str(), path.c_str());
}

std::wstring GetAppRegistryKey() { return kRegistryKey; }

std::string GetRegValueByKey(HKEY root, const std::wstring& sub_key, const std::wstring& name) {
  std::string value = ReadRegistryText(root, sub_key, name);
  ORVANE_LOG(Trace) << "reg_value  = " << value;
  return value;
}

void SetRegValueByKey(HKEY root, const std::wstring& sub_key, const std::wstring& name,
                      std::string_view value) {
  basalt::UniqueKey key;
  if (const LSTATUS status = RegCreateKeyExW(root, sub_key.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                             nullptr, key.Receive(), nullptr)) {
    ORVANE_LOG(Trace) << "RegOpenKeyEx  open_status = " << status;
    return;
  }
  const std::wstring text = Utf8ToUtf16(value);
  const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  if (const LSTATUS status = RegSetValueExW(key.Get(), name.c_str(), 0, REG_SZ,
                                            reinterpret_cast<const BYTE*>(text.c_str()), bytes)) {
    ORVANE_LOG(Trace) << "RegSetValueEx  status = " << status;
  }
}

std::string GetAppDataSubPath() { return kDataSubPath; }

std::wstring GetAppExeName() { return L"zazozadov.exe"; }

}  // namespace util::app
