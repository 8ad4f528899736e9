#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "hv/owned.h"
#include "ui/inmeeting/tips/sliding_notice.h"
#include "uikit/element/event_listener_helper.h"

// A notice of the meeting window with a text and a button to confirm it. One object, held by
// std::shared_ptr, serves for all of that window's notices.
class AlertNotice : public std::enable_shared_from_this<AlertNotice> {
 public:
  ~AlertNotice();

  // Builds the pop-up, which `parent`'s window owns. Only the first call counts.
  void Create(IHVFrame* parent);

  // Cancel and close only take the notice away.
  void SetConfirmCallback(std::function<void()> callback) { on_confirm_ = std::move(callback); }
  void SetNotifyText(std::string_view text);
  void SetConfirmText(std::string_view text);
  void SetAnchor(IHVFrame* anchor) { notice_.SetAnchor(anchor); }

  // At the top right of the screen, or else of the anchor.
  void ShowNotify(bool on_monitor);

 private:
  void OnConfirm();
  void OnCancel();

  CHVEventListenerHelper<AlertNotice> events_{this};
  hv::Owned<IHVPopupWin> popup_;
  SlidingNotice notice_;
  std::function<void()> on_confirm_;
};
