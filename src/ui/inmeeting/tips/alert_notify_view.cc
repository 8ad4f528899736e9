/*
 * Builds a pop-up with a text, a confirm button and two ways to dismiss it, and lets notice_ place
 * and slide it. Create has to run before the text setters and ShowNotify.
 */
#include "ui/inmeeting/tips/alert_notify_view.h"

#include "uikit/element/element_helpers.h"

AlertNotifyView::~AlertNotifyView() { popup_.Reset(); }

void AlertNotifyView::Create(IHVFrame* parent) {
  // A second call keeps the pop-up and its handlers, so that no button gets its handler twice.
  if (popup_) return;
  popup_.Reset(CreateHVPopupWinByXtml(L"platformxtml:AlertNotifyWnd.xml|alertNotifyWnd", parent));
  notice_.Attach(popup_.Get(), FindChildFrame(popup_, L"alertNotifyFrame"));

  const auto on_click = [this](std::wstring_view button, void (AlertNotifyView::*handler)()) {
    events_.AddEventHandler(FindChildButton(popup_, button), hv::event::kClick, handler);
  };
  on_click(L"ConfirmBtn", &AlertNotifyView::OnConfirm);
  on_click(L"CancelBtn", &AlertNotifyView::OnCancel);
  on_click(L"CloseNotifyButton", &AlertNotifyView::OnCancel);
}

void AlertNotifyView::SetNotifyText(std::string_view text) {
  SetChildStaticText(popup_, L"NotifyInfo", text);
}

void AlertNotifyView::SetConfirmText(std::string_view text) {
  SetChildButtonText(popup_, L"ConfirmBtn", text);
}

void AlertNotifyView::ShowNotify(bool on_monitor) {
  notice_.UpdatePosition(on_monitor);
  notice_.SlideIn();
}

void AlertNotifyView::OnConfirm() {
  // First, since the callback may bring the next notice.
  notice_.TakeOut();
  // The copy stays whole while it runs, even if the callback puts another in on_confirm_.
  if (const auto on_confirm = on_confirm_) on_confirm();
}

void AlertNotifyView::OnCancel() { notice_.TakeOut(); }
