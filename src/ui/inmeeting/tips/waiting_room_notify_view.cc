/*
 * Shows the number of people waiting in a sliding notice, which the model's properties fill, show,
 * hide and place. The buttons only send actions: the notice goes away when kVisibility changes. It
 * leaves the keyboard alone until TakeKeyboard is called; has_keyboard_ is true from then until
 * GiveKeyboardBack or a loss of activation clears it and makes the pop-up no-activate again.
 */
#include "ui/inmeeting/tips/waiting_room_notify_view.h"

#include <algorithm>
#include <utility>

#include "contract/theme.h"
#include "contract/waiting_room_notice.h"
#include "hv/theme.h"
#include "uikit/view/topmost_windows.h"

using namespace contract::waiting_room_notice;

// Cuts around the first run of digits: "Now 12 of 30" gives "Now ", "12" and " of 30". A search
// that finds nothing returns npos, which std::min turns into the text's length, so a text without
// digits lands whole in the first part and leaves the other two empty.
CountedText SplitAtFirstNumber(std::wstring_view text) {
  constexpr std::wstring_view kDigits = L"0123456789";
  const size_t start = std::min(text.find_first_of(kDigits), text.size());
  const size_t end = std::min(text.find_first_not_of(kDigits, start), text.size());
  return {text.substr(0, start), text.substr(start, end - start), text.substr(end)};
}

hv::Ref<IHVFrame> WaitingRoomNotifyView::CreateHostWindow(IHVFrame* owner) {
  return CreateHVPopupWinByXtml(L"platformxtml:WaitingMemberNotifyWnd.xml|OVWaitingMemberNotifyWnd",
                                owner);
}

void WaitingRoomNotifyView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kCaptions, &WaitingRoomNotifyView::OnCaptionsChanged);
  Subscribe(model, Property::kText, &WaitingRoomNotifyView::OnTextChanged);
  Subscribe(model, Property::kVisibility, &WaitingRoomNotifyView::OnVisibilityChanged);
  Subscribe(model, Property::kOnMonitor, &WaitingRoomNotifyView::OnPositionChanged);
}

hv::Ref<IHVFrame> WaitingRoomNotifyView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(L"platformxtml:WaitingMemberNotifyWnd.xml|waitingMemberNotifyFrame", host);
  notice_.Attach(window(), root_frame());
  notice_.SetAnchor(anchor_);
  messages_.AddListener(window(), &WaitingRoomNotifyView::OnWindowMessage);
  return root_frame();
}

void WaitingRoomNotifyView::OnActivate() {
  OnClick(L"NeverNotifyBtn", [this] { SendAction(Action::kNeverNotify); });
  OnClick(L"ShowWaitingRoomBtn", [this] { SendAction(Action::kOpenWaitingRoom); });
  OnClick(L"CloseNotifyButton", [this] { SendAction(Action::kClose); });
}

void WaitingRoomNotifyView::OnCaptionsChanged(const Variant& captions) {
  SetChildButtonTextFromVariant(root_frame(), captions, L"NeverNotifyBtn", kNeverNotifyText);
  SetChildButtonTextFromVariant(root_frame(), captions, L"ShowWaitingRoomBtn", kOpenText);
}

void WaitingRoomNotifyView::OnTextChanged(const Variant& value) {
  if (value.IsNull()) return;
  const std::wstring text = value.AsWStr();
  const auto [before, count, after] = SplitAtFirstNumber(text);
  const auto info = Find<IHVTextView>(L"NotifyInfo");
  // Cleared before the check for a count, so that a text without one does not leave the old number
  // on show.
  info->ClearRuns();
  // The notice is there to tell how many wait: a text without the count says nothing of use.
  if (count.empty()) return;
  info->AppendRun({.text = std::wstring(before)});
  info->AppendRun(
      {.text = std::wstring(count), .color = hv::theme::GetColor(contract::theme::kAccent)});
  info->AppendRun({.text = std::wstring(after)});
}

void WaitingRoomNotifyView::OnVisibilityChanged(const Variant& visibility) {
  if (visibility.IsNull()) return;
  if (visibility.GetBool(kVisible)) return notice_.SlideIn();
  // Does nothing unless the notice holds the keyboard; then the anchor's window is activated
  // before the pop-up is hidden.
  GiveKeyboardBack();
  notice_.TakeOut();
}

bool WaitingRoomNotifyView::TakeKeyboard() {
  const hv::Ref<IHVWin> popup = window();
  const hv::Ref<IHVFrame> card = root_frame();
  // Returns false with nothing changed when there is no notice on show to take the keyboard.
  if (!popup || !card || !popup->IsVisible() || card->IsHidden()) return false;
  // The notice never takes the keyboard by itself, from someone typing in the meeting.
  popup->SetNoActivate(false);
  popup->Activate();
  has_keyboard_ = true;
  hv::FocusByKeyboard(Find(L"ShowWaitingRoomBtn"));
  return true;
}

void WaitingRoomNotifyView::GiveKeyboardBack() {
  // The flag is cleared before the anchor's window is activated, so that OnWindowMessage ignores
  // the pop-up's loss of activation that follows from it.
  if (!std::exchange(has_keyboard_, false)) return;
  if (const hv::Ref<IHVWin> popup = window()) popup->SetNoActivate(true);
  if (anchor_) hv::Ref<IHVWin>(anchor_->GetWindow())->Activate();
}

void WaitingRoomNotifyView::OnWindowMessage(hv::Message& message) {
  // Here the activation has already gone elsewhere, so only the state is put back: activating the
  // anchor's window as well would pull the user away from the window just chosen.
  if (message.id == hv::MessageId::kWindowActivation && !message.active && has_keyboard_) {
    has_keyboard_ = false;
    if (const hv::Ref<IHVWin> popup = window()) popup->SetNoActivate(true);
    return;
  }
  if (message.id != hv::MessageId::kKeyDown || !has_keyboard_) return;
  // F6 hands the keyboard back and leaves the notice on show, while Escape also asks the model to
  // close it.
  if (message.key == VK_F6) {
    message.handled = true;
    return GiveKeyboardBack();
  }
  if (message.key == VK_ESCAPE) {
    message.handled = true;
    GiveKeyboardBack();
    SendAction(Action::kClose);
  }
}

void WaitingRoomNotifyView::OnPositionChanged(const Variant& on_monitor) {
  if (on_monitor.IsNull()) return;
  // On the monitor it has to show over whichever program is being shared.
  SetOwnedWindowTopmost(window(), on_monitor.AsBool());
  notice_.UpdatePosition(on_monitor.AsBool());
}
