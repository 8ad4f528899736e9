#include "ui/controller/window_drag_linkage_manager.h"

#include <algorithm>

#include "basalt/strings.h"
#include "contract/channels.h"
#include "contract/window_drag.h"
#include "uikit/helper/monitors.h"
#include "uikit/view/app_base_view.h"
#include "util/log.h"

namespace {

using framework::Variant;

RECT RectOf(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

MONITORINFO MonitorOf(HWND window) { return hv::helper::GetMonitorInfoFromRect(RectOf(window)); }

bool Overlap(const RECT& a, const RECT& b) {
  RECT common;
  return IntersectRect(&common, &a, &b);
}

void SetMembership(std::vector<HWND>& windows, HWND window, bool is_member) {
  if (!is_member) {
    std::erase(windows, window);
  } else if (window && window != INVALID_HANDLE_VALUE && std::ranges::count(windows, window) == 0) {
    windows.push_back(window);
  }
}

bool IsOwnVisibleWindow(HWND window) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  wchar_t class_name[MAX_PATH] = {};
  GetClassNameW(window, class_name, MAX_PATH);
  return process_id == GetCurrentProcessId() && IsWindowVisible(window) &&
         basalt::EqualsIgnoringCase(class_name, hv::kWindowClassName);
}

BOOL CALLBACK CollectOwnVisibleWindow(HWND window, LPARAM windows) {
  if (IsOwnVisibleWindow(window)) reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

std::vector<HWND> OwnVisibleWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectOwnVisibleWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

Variant MakeRecord(HWND window, bool is_host) {
  using enum contract::window_drag::RecordKey;
  const RECT rect = RectOf(window);
  const RECT monitor = hv::helper::GetMonitorRectFromPoint({rect.left, rect.top});
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  return Variant::Object({{kLeft, rect.left},
                          {kTop, rect.top},
                          {kWidth, width},
                          {kHeight, height},
                          {kMinWidth, width},
                          {kMinHeight, height},
                          {kWindow, window},
                          {kMonitorLeft, monitor.left},
                          {kMonitorTop, monitor.top},
                          {kMonitorWidth, monitor.right - monitor.left},
                          {kMonitorHeight, monitor.bottom - monitor.top},
                          {kIsHost, is_host},
                          {kMaxWidth, width},
                          {kMaxHeight, height}});
}

}  // namespace

void WindowDragLinkageManager::InitHostWindow(const std::weak_ptr<AppBaseView>& host) {
  if (!host_.expired()) ResetHostWindow();
  const std::shared_ptr<AppBaseView> view = host.lock();
  if (!view || !view->root_frame()) return;

  host_ = host;
  host_address_ = view.get();
  host_monitor_ = MonitorOf(view->root_frame()->GetHwnd());
  messages_.AddMessageHandler(view->root_frame(), hv::MessageId::kWindowPosChanged,
                              &WindowDragLinkageManager::OnMainWindowMoved);
}

void WindowDragLinkageManager::UnInitHostWindow(const AppBaseView* host) {
  ORVANE_LOG(Trace);
  if (Serves(host)) ResetHostWindow();
}

void WindowDragLinkageManager::SetCompanion(HWND window, bool is_companion) {
  SetMembership(companions_, window, is_companion);
}

void WindowDragLinkageManager::SetExcluded(HWND window, bool is_excluded) {
  SetMembership(excluded_, window, is_excluded);
}

void WindowDragLinkageManager::ResetHostWindow() {
  ORVANE_LOG(Trace);
  messages_.Clear();
  host_.reset();
  host_address_ = nullptr;
  companions_.clear();
  excluded_.clear();
}

void WindowDragLinkageManager::OnMainWindowMoved(hv::Message& message) {
  ORVANE_LOG(Trace);
  const HWND window = message.sender->GetHwnd();
  const MONITORINFO monitor = MonitorOf(window);
  if (monitor.dwFlags == host_monitor_.dwFlags) return;
  if (Overlap(RectOf(window), host_monitor_.rcMonitor)) return;

  ORVANE_LOG(Trace) << "host window screen change!";
  const MONITORINFO previous = std::exchange(host_monitor_, monitor);
  HostWindowDidChangeScreen(previous.dwFlags, monitor.dwFlags);
}

void WindowDragLinkageManager::HostWindowDidChangeScreen(DWORD from_flags, DWORD to_flags) {
  const std::shared_ptr<AppBaseView> host = host_.lock();
  if (!host) {
    ORVANE_LOG(Failure) << "host window not exist!";
    return;
  }

  const HWND host_window = host->root_frame()->GetHwnd();
  Variant records;
  Variant titles;
  for (const HWND window : FindWindowsLeftBehind(host_window)) {
    records.Append(MakeRecord(window, /*is_host=*/false));
    titles.Append("");
  }
  if (records.empty()) return;
  ORVANE_LOG(Trace) << "sub window count: " << records.size();
  records.Append(MakeRecord(host_window, /*is_host=*/true));

  framework::IChannel* channel = orvane::GetAppChannel(contract::Channel::kWindowDrag);
  if (!channel) return;
  channel->Send(contract::window_drag::Code::kWindows, records);
  channel->Send(contract::window_drag::Code::kScreenChanged,
                Variant::Object({{contract::window_drag::kFromScreens, from_flags},
                                 {contract::window_drag::kToScreens, to_flags},
                                 {contract::window_drag::kWindowTitles, titles}}));
}

std::vector<HWND> WindowDragLinkageManager::FindWindowsLeftBehind(HWND host_window) const {
  std::vector<HWND> windows = follow_all_windows_ ? OwnVisibleWindows() : companions_;
  std::erase_if(windows, [&](HWND window) {
    return window == host_window || !IsWindow(window) ||
           std::ranges::count(excluded_, window) > 0 ||
           MonitorOf(window).dwFlags == host_monitor_.dwFlags;
  });
  return windows;
}
