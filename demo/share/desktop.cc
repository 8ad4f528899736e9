/*
 * Asks Windows for the monitors and for the top-level windows worth offering to share. Screens and
 * Windows each pass the address of a local vector through the enumeration's LPARAM, and the
 * callbacks AddScreen and AddWindow fill it before the enumeration returns. IsShareable decides
 * which windows get in. Screens set by SetScreens take the place of the system's, while the
 * windows are still the real ones.
 */
#include "demo/share/desktop.h"

#include <dwmapi.h>

#include <algorithm>
#include <string_view>

#include "basalt/handles.h"
#include "framework/variant.h"
#include "hv/window.h"

namespace demo {
namespace {

std::string ToUtf8(std::wstring_view text) { return framework::Variant(text).AsStr(); }

// Returning TRUE continues the enumeration, so a monitor that gives no information is left out
// without losing those after it.
BOOL CALLBACK AddScreen(HMONITOR monitor, HDC, LPRECT, LPARAM screens) {
  MONITORINFOEXW info{};
  // The size tells the system that this is the extended structure, the one with room for the
  // device name used as the id.
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  reinterpret_cast<std::vector<Desktop::Screen>*>(screens)->push_back(
      {.id = ToUtf8(info.szDevice),
       .rect = info.rcMonitor,
       .primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  return TRUE;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return name;
}

std::wstring TitleOf(HWND window) {
  // One character more than the reported length leaves room for the terminator. The reported
  // length can be larger than the text, so the title is then cut to what was really copied.
  std::wstring title(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  title.resize(
      static_cast<size_t>(GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
  return title;
}

std::string ExecutableOf(DWORD process_id) {
  // This limited right is enough to ask for the image's path and is granted for more processes
  // than the full query right.
  const basalt::UniqueHandle process(
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id));
  if (!process) return {};
  wchar_t path[MAX_PATH] = {};
  // Goes in as the capacity of the buffer and comes back as the number of characters written,
  // without the terminator.
  DWORD length = MAX_PATH;
  const bool known = QueryFullProcessImageNameW(process.Get(), 0, path, &length);
  return known ? ToUtf8(std::wstring_view(path, length)) : std::string();
}

// A cloaked window counts as visible for IsWindowVisible but is not on the screen, such as one on
// another virtual desktop. If the attribute cannot be read, the window is taken as not cloaked.
bool IsCloaked(HWND window) {
  DWORD cloaked = 0;
  return SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_CLOAKED, &cloaked, sizeof(cloaked))) &&
         cloaked != 0;
}

// The task bar and the notification area belong to the desktop, though not every system marks them
// as tool windows: the shell's task bar, and the tray that Wine shows where X has none.
constexpr std::wstring_view kTaskBarClasses[] = {L"Shell_TrayWnd", L"__winex11_standalone_tray"};

// What a user would call a window of its own: not a tool window, not owned, not the task bar,
// not the client's.
bool IsShareable(HWND window) {
  if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER) || IsCloaked(window)) return false;
  if (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) return false;
  const std::wstring window_class = ClassOf(window);
  if (std::ranges::find(kTaskBarClasses, window_class) != std::end(kTaskBarClasses)) return false;
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  // Both conditions must hold, so a window of the same class that belongs to another process can
  // still be shared.
  if (process_id == GetCurrentProcessId() && window_class == hv::kWindowClassName) return false;
  return GetWindowTextLengthW(window) > 0;
}

BOOL CALLBACK AddWindow(HWND window, LPARAM windows) {
  if (!IsShareable(window)) return TRUE;
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  RECT rect{};
  GetWindowRect(window, &rect);
  reinterpret_cast<std::vector<Desktop::Window>*>(windows)->push_back(
      {.handle = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(window)),
       .title = ToUtf8(TitleOf(window)),
       .executable = ExecutableOf(process_id),
       .rect = rect});
  return TRUE;
}

}  // namespace

std::vector<Desktop::Screen> Desktop::Screens() const {
  // Screens that were set are returned in their given order; only the system's are rearranged
  // below.
  if (screens_) return *screens_;
  std::vector<Screen> screens;
  EnumDisplayMonitors(nullptr, nullptr, AddScreen, reinterpret_cast<LPARAM>(&screens));
  const auto primary = std::find_if(screens.begin(), screens.end(),
                                    [](const Screen& screen) { return screen.primary; });
  // Moves the primary screen to the front and keeps the order of the others: A, B, C with C
  // primary becomes C, A, B.
  if (primary != screens.end()) std::rotate(screens.begin(), primary, primary + 1);
  return screens;
}

std::vector<Desktop::Window> Desktop::Windows() const {
  std::vector<Window> windows;
  EnumWindows(AddWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

void Desktop::SetScreens(std::vector<Screen> screens) {
  if (screens.empty()) {
    screens_.reset();
  } else {
    screens_ = std::move(screens);
  }
}

}  // namespace demo
