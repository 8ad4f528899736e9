#include "ui/main/home/cast_sender.h"

#include <windows.h>

#include <tlhelp32.h>

#include "basalt/handles.h"
#include "util/app_settings.h"
#include "util/shell/shell.h"
#include "util/text.h"

namespace {

constexpr wchar_t kSenderFile[] = L"qel_sender.exe";

DWORD FindProcessId(const wchar_t* file_name) {
  const basalt::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W process = {};
  process.dwSize = sizeof(process);
  for (BOOL found = Process32FirstW(snapshot.Get(), &process); found;
       found = Process32NextW(snapshot.Get(), &process)) {
    if (lstrcmpiW(process.szExeFile, file_name) == 0) return process.th32ProcessID;
  }
  return 0;
}

}  // namespace

HWND FindProcessTopWindow(const wchar_t* file_name) {
  const DWORD wanted = FindProcessId(file_name);
  if (!wanted) return nullptr;
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == wanted) return window;
  }
  return nullptr;
}

std::wstring CastSenderPath(std::wstring display_icon) {
  const size_t comma = display_icon.find_last_not_of(L" -0123456789");
  if (comma != std::wstring::npos && display_icon[comma] == L',') display_icon.resize(comma);
  return display_icon.find(kSenderFile) == std::wstring::npos ? std::wstring() : display_icon;
}

bool LaunchCastSender() {
  const std::wstring path = CastSenderPath(util::Utf8ToUtf16(
      util::app::GetRegValueByKey(HKEY_CURRENT_USER, kCastSenderUninstallKey, L"DisplayIcon")));
  if (path.empty() || !util::shell().open({.target = path, .show = SW_SHOW})) return false;
  if (const HWND window = FindProcessTopWindow(kSenderFile)) SetForegroundWindow(window);
  return true;
}
