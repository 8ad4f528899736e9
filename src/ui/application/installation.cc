/*
 * Answers where the client is installed, where its user data goes and which loaded modules belong
 * to it, and ends the process for a damaged installation or an update. The folder functions return
 * paths that end ready for a file name, which callers rely on when they append. One list of
 * library names serves both to locate the program folder and to recognise the client's modules.
 */
#include "ui/application/installation.h"

#include <windows.h>

#include <psapi.h>
#include <shlobj.h>

#include <algorithm>

#include "basalt/handles.h"
#include "basalt/resources.h"
#include "contract/launcher.h"
#include "framework/app_sdk.h"
#include "util/app_settings.h"
#include "util/shell/shell.h"
#include "util/text.h"

namespace installation {
namespace {

constexpr std::wstring_view kOwnLibraries[] = {
    contract::launcher::kModuleFile,
    orvane::kAppSdkFile,
    L"HV.dll",
    L"xVisor32.dll",
    L"vlm.dll",
    L"vlm_media.dll",
    L"vlm_core.dll",
    L"Basalt.dll",
};

std::wstring ProductFolderIn(std::wstring folder) {
  // The sub path must bring its own separators: a trailing backslash is removed here, and none is
  // added.
  if (folder.ends_with(L'\\')) folder.pop_back();
  return folder + util::Utf8ToUtf16(util::app::GetAppDataSubPath());
}

}  // namespace

std::wstring ModuleDirectory() {
  return Util::FS::GetParentDir(basalt::ModulePathOf(kOwnLibraries)) + L'\\';
}

std::wstring UserDataDirectory() {
  wchar_t folder[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
  return ProductFolderIn(folder);
}

std::wstring UserTempDirectory() {
  wchar_t folder[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, folder);
  return ProductFolderIn(folder);
}

std::vector<std::wstring> LoadedModulePaths() {
  DWORD bytes = 0;
  // The first call only asks for the size. On a 64-bit build, 800 bytes mean 100 handles of 8
  // bytes each.
  if (!EnumProcessModules(GetCurrentProcess(), nullptr, 0, &bytes)) return {};
  std::vector<HMODULE> modules(bytes / sizeof(HMODULE));
  if (!EnumProcessModules(GetCurrentProcess(), modules.data(), bytes, &bytes)) return {};

  std::vector<std::wstring> paths;
  for (const HMODULE module : modules) {
    // If modules were unloaded between the two calls, the handles left over at the end are still
    // null and are skipped.
    if (module) paths.push_back(basalt::ModulePathOf(module));
  }
  return paths;
}

bool IsOwnModule(std::wstring_view path) {
  // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole text is
  // taken as the name.
  const std::wstring_view name = path.substr(path.find_last_of(L"\\/") + 1);
  return name == util::app::GetAppExeName() || std::ranges::count(kOwnLibraries, name) > 0;
}

void ReportDamageAndExit() {
  // Not from the string tables, which may be the very files that are missing.
  if (util::shell().show_message(L"资源加载失败，请重新安装程序。", L"程序初始化异常")) {
    util::shell().end_process();
  }
}

bool RunInstallerAndExit(const std::wstring& path) {
  // Held open, so that nobody can swap the file between the check and the start.
  const basalt::UniqueHandle file(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  // A file that cannot be opened, or whose signature is not the publisher's, is not started.
  if (!file || !util::shell().is_signed_by_publisher(path)) return false;

  const std::wstring language = util::Utf8ToUtf16(util::app::GetGloabalizationLanguage());
  if (!util::shell().open(
          {.target = path, .parameters = L"/UpgradeType=0 /Language=" + language})) {
    return false;
  }
  // Reached only once the installer has started; on every failure above, the client stays alive
  // and the caller gets false.
  util::shell().end_process();
  return true;
}

}  // namespace installation
