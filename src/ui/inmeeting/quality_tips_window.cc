/*
 * Opens and closes a window of quality figures and tells the model of both, so that it knows when
 * the figures are wanted. Whether window_ is set is the whole state, and the hot key and the close
 * request both end in HideQualityTips. SetText needs the window open, since text_ is null
 * otherwise.
 */
#include "ui/inmeeting/quality_tips_window.h"

#include "contract/in_meeting.h"
#include "uikit/view/topmost_windows.h"

using contract::in_meeting::Action;

void QualityTipsWindow::Toggle() {
  if (window_) {
    HideQualityTips();
  } else {
    ShowQualityTips();
  }
}

void QualityTipsWindow::ShowQualityTips() {
  window_.Reset(CreateHVStandardWinByXtml(L"platformxtml:QualityTipsWnd.xml|qualityTipsWnd"));
  text_ = FindChild<IHVRichEdit>(window_, L"qualityTips");
  window_->AddHotKey(VK_F1);
  messages_.AddMessageHandler(window_, hv::MessageId::kHotKey, &QualityTipsWindow::HideQualityTips);
  messages_.AddMessageHandler(window_, hv::MessageId::kCloseRequest,
                              &QualityTipsWindow::OnCloseRequest);
  Send(Action::kQualityTipsShown, true);
  window_->Show(SW_SHOW);
  BringFrameWindowToTop(window_);
}

void QualityTipsWindow::HideQualityTips() {
  // With window_ emptied first, a second call returns at the check and the model hears of one
  // closing once. The handlers are cleared before the window is destroyed.
  hv::Owned<IHVStandardWin> window = std::move(window_);
  if (!window) return;
  Send(Action::kQualityTipsShown, false);
  messages_.Clear();
  text_.Reset();
  window.Reset();
}

void QualityTipsWindow::SetText(std::wstring_view text) {
  const int position = text_->GetScrollPos();
  text_->SetText(text);
  text_->SetScrollPos(position);
}

void QualityTipsWindow::OnCloseRequest(hv::Message& message) {
  message.handled = true;
  HideQualityTips();
}

void QualityTipsWindow::Send(Action action, const framework::Variant& argument) {
  owner_.SendAction(action, argument);
}
