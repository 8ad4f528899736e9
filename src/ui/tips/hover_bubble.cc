#include "ui/tips/hover_bubble.h"

void HoverBubble::OnActivate() {
  messages_.AddListener(inner_frame(), &HoverBubble::OnInnerFrameMessage);
}

void HoverBubble::OnDeactivate() {
  MarkClosed();
  self_while_fading_.reset();
}

void HoverBubble::Show(bool topmost) {
  const auto self = std::exchange(self_while_fading_, nullptr);
  open_ = static_cast<bool>(window());
  BubbleView::Show(topmost);
}

void HoverBubble::Dispose() {
  if (!open_) return;
  const auto self = shared_from_this();
  if (window()->IsVisible()) {
    self_while_fading_ = self;
    Hide();
  }
  MarkClosed();
}

void HoverBubble::OnFadedOut() {
  const auto self = std::exchange(self_while_fading_, nullptr);
  HideWithoutAnimation();
  MarkClosed();
}

void HoverBubble::MarkClosed() {
  if (!std::exchange(open_, false)) return;
  if (const auto on_close = on_close_) on_close();
}

void HoverBubble::OnInnerFrameMessage(hv::Message& message) {
  const bool entered = message.id == hv::MessageId::kPointerEnter;
  if (!entered && message.id != hv::MessageId::kPointerLeave) return;
  if (message.sender != inner_frame()) return;
  if (const auto on_hover = on_hover_) on_hover(entered);
}
