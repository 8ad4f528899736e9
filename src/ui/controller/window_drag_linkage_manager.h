#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "uikit/element/message_listener_helper.h"

class AppBaseView;

// Watches one host window. When that has left its monitor, reports the companions that stayed
// behind.
class WindowDragLinkageManager : public std::enable_shared_from_this<WindowDragLinkageManager> {
 public:
  explicit WindowDragLinkageManager(bool follow_all_windows)
      : follow_all_windows_(follow_all_windows) {}

  void InitHostWindow(const std::weak_ptr<AppBaseView>& host);
  void UnInitHostWindow(const AppBaseView* host);
  // True also while the host is being destroyed.
  bool Serves(const AppBaseView* host) const { return host && host == host_address_; }

  void SetCompanion(HWND window, bool is_companion);
  void SetExcluded(HWND window, bool is_excluded);

  const std::vector<HWND>& companions() const { return companions_; }
  bool follows_all_windows() const { return follow_all_windows_; }

 private:
  void ResetHostWindow();
  void OnMainWindowMoved(hv::Message& message);
  void HostWindowDidChangeScreen(DWORD from_flags, DWORD to_flags);
  std::vector<HWND> FindWindowsLeftBehind(HWND host_window) const;

  const bool follow_all_windows_;
  std::vector<HWND> excluded_;
  std::vector<HWND> companions_;
  std::weak_ptr<AppBaseView> host_;
  const AppBaseView* host_address_ = nullptr;  // Only ever compared.
  MONITORINFO host_monitor_ = {};
  CHVMessageListenerHelper<WindowDragLinkageManager> messages_{this};
};
