#include "ui/inmeeting/view/toolbar/toolbar_badges.h"

std::wstring FormatBadgeCount(int64_t count) {
  constexpr int kLargest = 99;
  if (count < 1) return {};
  return count > kLargest ? L"99+" : std::to_wstring(count);
}

void ToolbarBadges::Build() {
  // WIRE RedPointView, hidden: at (37, 4) of "memberButton" and "chatButton"; "TOP,RIGHT" with the
  // margins 0 2 2 0 on "memberButtonTop" and "moreButtonTop".
  // WIRE FlashTipsView(0xFFCCCCCC, 300, 4) on the "flashFrame" of "chatButton" and "moreButtonTop".
}

void ToolbarBadges::Clear() {
  // WIRE: release the dots and the flashes.
}

void ToolbarBadges::AddChatRowDot(IHVFrame* /*row*/) {
  // WIRE RedPointView: "TOP,RIGHT" with the margins 0 4 10 0, showing unread_text_.
}

void ToolbarBadges::OnUnreadMessages(const Variant& unread) {
  unread_text_ =
      FormatBadgeCount(unread.GetBool("visibility") ? unread.GetInt64("msg_unread_count") : 0);
  // WIRE: the three chat dots show unread_text_; start both flashes, or stop them when it is empty.
}

void ToolbarBadges::OnMemberBadge(const Variant& /*count*/) {
  // WIRE: unless it is null, both member dots show FormatBadgeCount(count.AsInt64()).
}
