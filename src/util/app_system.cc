#include "util/app_system.h"

#include <windows.h>

#include <versionhelpers.h>

#include <optional>
#include <utility>

#include "basalt/strings.h"
#include "util/dwm_api.h"
#include "util/log.h"
#include "util/shell/shell.h"
#include "util/text.h"

namespace util::app {
namespace {

constexpr LRESULT kSkipOtherHook = 1;

int g_exit_code = 0;

// Set while the screen saver is held off.
std::optional<bool> g_screen_saver_was_active;

void SwitchComposition(bool on) {
  const DwmApi& dwm = DwmApi::Get();
  if (!dwm.is_composition_enabled || !dwm.enable_composition) return;
  if (IsDwmCompositionEnabled() == on) return;
  dwm.enable_composition(on ? DWM_EC_ENABLECOMPOSITION : DWM_EC_DISABLECOMPOSITION);
}

LRESULT CALLBACK DebugHookProc(int code, WPARAM wparam, LPARAM lparam) {
  return code >= 0 ? kSkipOtherHook : CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

std::string CreateGuidString() {
  GUID guid;
  if (FAILED(CoCreateGuid(&guid))) return {};
  return Utf16ToUtf8(basalt::GuidToString(guid));
}

int GetExitCode() { return g_exit_code; }

void Quit() { PostQuitMessage(g_exit_code); }

void QuitForRestart() {
  g_exit_code = kRestartExitCode;
  Quit();
}

basalt::UniqueHandle CreateUniqueMutex(const std::wstring& name) {
  basalt::UniqueHandle mutex(CreateMutexW(nullptr, FALSE, name.c_str()));
  if (GetLastError() == ERROR_ALREADY_EXISTS) mutex.Reset();
  return mutex;
}

void ReleaseUniqueMutex(basalt::UniqueHandle* mutex) {
  // Nobody owns it, so closing it is all.
  if (mutex) mutex->Reset();
}

int DisableDWM() {
  if (!IsWindowsVistaOr7()) return 0;
  ORVANE_LOG(Trace) << "DisableDWM";
  SwitchComposition(false);
  return 0;
}

int EnableDWM() {
  if (!IsWindowsVistaOr7()) return 0;
  ORVANE_LOG(Trace) << "EnableDWM";
  SwitchComposition(true);
  return 0;
}

bool IsDwmCompositionEnabled() {
  const DwmApi& dwm = DwmApi::Get();
  BOOL enabled = FALSE;
  return dwm.is_composition_enabled && SUCCEEDED(dwm.is_composition_enabled(&enabled)) && enabled;
}

bool IsWindowsVistaOr7() { return IsWindowsVistaOrGreater() && !IsWindows8OrGreater(); }

void DisableScreenSaver() {
  BOOL active = FALSE;
  if (!g_screen_saver_was_active && SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &active, 0)) {
    g_screen_saver_was_active = active;
  }
  SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, FALSE, nullptr, 0);
  SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED);
}

void EnableScreenSaver() {
  if (const auto was_active = std::exchange(g_screen_saver_was_active, std::nullopt)) {
    SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, *was_active, nullptr, 0);
  }
  SetThreadExecutionState(ES_CONTINUOUS);
}

bool InstallDebugHook() {
  return SetWindowsHookExW(WH_DEBUG, &DebugHookProc, nullptr, GetCurrentThreadId()) != nullptr;
}

bool ShellOpen(const std::wstring& target) {
  return shell().open({.target = target, .show = SW_SHOWNORMAL, .quiet = true});
}

}  // namespace util::app
