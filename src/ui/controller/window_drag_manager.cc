#include "ui/controller/window_drag_manager.h"

#include <algorithm>

#include "basalt/never_destroyed.h"
#include "contract/channels.h"
#include "contract/window_drag.h"
#include "uikit/view/app_base_view.h"
#include "util/log.h"

namespace {

HWND WindowOf(const AppBaseView* host) {
  return host && host->root_frame() ? host->root_frame()->GetHwnd() : nullptr;
}

}  // namespace

WindowDragManager& WindowDragManager::GetInstance() {
  static basalt::NeverDestroyed<WindowDragManager> instance;
  return *instance;
}

WindowDragManager::WindowDragManager() {
  subscriptions_.Add(orvane::GetAppChannel(contract::Channel::kWindowDrag),
                     contract::window_drag::Event::kMove, OnMoveSubWindows);
}

void WindowDragManager::RegisterHostWindow(const std::weak_ptr<AppBaseView>& host,
                                           bool follow_all_windows) {
  const HWND window = WindowOf(host.lock().get());
  if (!window) return;
  if (hosts_.contains(window)) {
    ORVANE_LOG(Error) << "multiple register";
    return;
  }

  const auto linkage = std::make_shared<WindowDragLinkageManager>(follow_all_windows);
  linkage->InitHostWindow(host);
  SetExcludedElsewhere(window, window, true);
  if (follow_all_windows) {
    for (const auto& [other_window, other] : hosts_) {
      linkage->SetExcluded(other_window, true);
      for (const HWND companion : other->companions()) linkage->SetExcluded(companion, true);
    }
  }
  hosts_.emplace(window, linkage);
}

void WindowDragManager::UnregisterHostWindow(AppBaseView* host) {
  const auto found = std::ranges::find_if(
      hosts_, [host](const auto& entry) { return entry.second->Serves(host); });
  if (found == hosts_.end()) {
    if (WindowOf(host)) ORVANE_LOG(Error) << "window not register , can not call unregister !";
    return;
  }
  const HWND window = found->first;
  found->second->UnInitHostWindow(host);
  hosts_.erase(found);
  SetExcludedElsewhere(window, window, false);
}

void WindowDragManager::HostWindowOperation(AppBaseView* host, HWND window, Operation operation) {
  const HWND host_window = WindowOf(host);
  if (!host_window) return;
  const auto found = hosts_.find(host_window);
  if (found == hosts_.end()) {
    ORVANE_LOG(Error) << "window not register";
    return;
  }

  if (operation == Operation::kExclude || operation == Operation::kInclude) {
    found->second->SetExcluded(window, operation == Operation::kExclude);
    return;
  }
  const bool is_companion = operation == Operation::kAddCompanion;
  found->second->SetCompanion(window, is_companion);
  SetExcludedElsewhere(host_window, window, is_companion);
}

void WindowDragManager::OnMoveSubWindows(const framework::Variant& moves) {
  using enum contract::window_drag::MoveKey;
  ORVANE_LOG(Trace) << moves;
  for (const framework::Variant& move : moves.AsArray()) {
    const HWND window = move.GetPtr<HWND>(kWindow);
    if (!IsWindow(window)) continue;
    MoveWindow(window, move.GetInt32(kLeft), move.GetInt32(kTop), move.GetInt32(kWidth),
               move.GetInt32(kHeight), /*bRepaint=*/TRUE);
  }
}

void WindowDragManager::SetExcludedElsewhere(HWND owner, HWND window, bool excluded) {
  for (const auto& [host_window, linkage] : hosts_) {
    if (host_window != owner && linkage->follows_all_windows()) {
      linkage->SetExcluded(window, excluded);
    }
  }
}
