/*
 * Places the pop-up of receivers at the "send to" label and keeps the row in step with two
 * independent inputs, the chat permission and the chosen receiver. Each is stored as a flag,
 * because the private mark depends on both and either may change last. A pick comes back through
 * OnViewEvent and goes on to this view's own parent.
 */
#include "ui/inmeeting/im/private_chat/chat_member_select_panel.h"

#include "hv/dpi.h"
#include "ui/inmeeting/im/private_chat/chat_member_select_view.h"
#include "ui/inmeeting/im/private_chat/private_chat_event.h"

namespace {

using namespace contract::chat_member_select;

// How far left of the label's right edge the pop-up's starts, in logical pixels.
constexpr int kPopupOffset = 6;

}  // namespace

void ChatMemberSelectPanel::OnChatAuthorityChanged(const Variant* authority) {
  // A null value counts as chat being on.
  const bool disabled = authority && authority->GetBool(kDisableChat);
  chat_disabled_ = disabled;
  if (IHVButton* const button = member_list_button()) button->SetHidden(disabled);
  if (send_to_) send_to_->SetHidden(disabled);
  if (!private_label_) return;
  if (disabled) {
    private_label_->SetHidden(true);
  } else if (private_chat_) {
    private_label_->SetHidden(false);
  }
}

void ChatMemberSelectPanel::FindElements() {
  private_label_ = Find(L"privateLabel");
  send_to_ = Find(L"sendTo");
}

void ChatMemberSelectPanel::ShowPopup(ChatMemberSelectView& popup) {
  if (!send_to_) return;
  const float scale = hv::dpi::GetDPIScale();
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT label = send_to_->GetScreenRect();
  // Screen coordinates are in device pixels here, so the logical offset is scaled by hand: 6
  // becomes 9 at a scale of 1.5.
  const LONG x = label.right - static_cast<LONG>(kPopupOffset * scale);
  popup.ShowBeside({x, label.top, x, label.bottom});
}

void ChatMemberSelectPanel::OnReceiverChosen(const Variant& receiver) {
  private_chat_ = receiver.Has(kUserId);
  if (private_label_) private_label_->SetHidden(!private_chat_ || chat_disabled_);
}

bool ChatMemberSelectPanel::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                        const Variant& argument, Variant* reply) {
  if (!event.Is(PrivateChatEvent::kPicked)) return false;
  SendViewEvent(event, argument, reply);
  return true;
}
