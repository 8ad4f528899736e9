#pragma once

#include <windows.h>

#include <map>
#include <memory>

#include "framework/channel.h"
#include "ui/controller/window_drag_linkage_manager.h"

// Makes a window's floating companions follow it to another monitor (contract/window_drag.h).
// A host is a view whose root frame is a window.
class WindowDragManager {
 public:
  enum class Operation { kAddCompanion, kRemoveCompanion, kExclude, kInclude };

  static WindowDragManager& GetInstance();

  WindowDragManager();

  // With `follow_all_windows`, the companions are all of our visible windows that belong to no
  // other host.
  void RegisterHostWindow(const std::weak_ptr<AppBaseView>& host, bool follow_all_windows);
  // Also works after the host has lost its window.
  void UnregisterHostWindow(AppBaseView* host);

  void HostWindowOperation(AppBaseView* host, HWND window, Operation operation);
  void AddSubWindow(AppBaseView* host, HWND window) {
    HostWindowOperation(host, window, Operation::kAddCompanion);
  }
  void RemoveSubWindow(AppBaseView* host, HWND window) {
    HostWindowOperation(host, window, Operation::kRemoveCompanion);
  }

 private:
  static void OnMoveSubWindows(const framework::Variant& moves);

  // Whether the hosts other than `owner` that follow all windows leave `window` alone.
  void SetExcludedElsewhere(HWND owner, HWND window, bool excluded);

  std::map<HWND, std::shared_ptr<WindowDragLinkageManager>> hosts_;
  framework::ChannelSubscriptions subscriptions_;
};
