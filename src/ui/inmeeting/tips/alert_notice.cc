/*
 * Loads the pop-up from its layout, ties its three buttons to two handlers and leaves placing and
 * sliding to notice_. Create comes before the text setters and ShowNotify, which work on the
 * pop-up that it builds.
 */
#include "ui/inmeeting/tips/alert_notice.h"

#include "uikit/element/element_helpers.h"

// The pop-up goes first, while the other members still exist.
AlertNotice::~AlertNotice() { popup_.Reset(); }

void AlertNotice::Create(IHVFrame* parent) {
  if (popup_) return;
  popup_.Reset(CreateHVPopupWinByXtml(L"platformxtml:AlertNotifyWnd.xml|alertNotifyWnd", parent));
  notice_.Attach(popup_.Get(), FindChildFrame(popup_, L"alertNotifyFrame"));

  const auto on_click = [this](std::wstring_view button, void (AlertNotice::*handler)()) {
    events_.AddEventHandler(FindChildButton(popup_, button), hv::event::kClick, handler);
  };
  on_click(L"ConfirmBtn", &AlertNotice::OnConfirm);
  on_click(L"CancelBtn", &AlertNotice::OnCancel);
  on_click(L"CloseNotifyButton", &AlertNotice::OnCancel);
}

void AlertNotice::SetNotifyText(std::string_view text) {
  SetChildStaticText(popup_, L"NotifyInfo", text);
}

void AlertNotice::SetConfirmText(std::string_view text) {
  SetChildButtonText(popup_, L"ConfirmBtn", text);
}

void AlertNotice::ShowNotify(bool on_monitor) {
  notice_.UpdatePosition(on_monitor);
  notice_.SlideIn();
}

void AlertNotice::OnConfirm() {
  // First, since the callback may bring the next notice.
  notice_.TakeOut();
  // Calls a copy, so that a callback which sets another one does not destroy the function that is
  // running.
  if (const auto on_confirm = on_confirm_) on_confirm();
}

void AlertNotice::OnCancel() { notice_.TakeOut(); }
