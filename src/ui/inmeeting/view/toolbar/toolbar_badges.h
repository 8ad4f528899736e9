#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/inmeeting/im/flash_tips_view.h"
#include "ui/inmeeting/im/red_point_view.h"
#include "ui/inmeeting/view/toolbar/toolbar_context.h"

// What a red dot says of `count`. Empty when there is nothing to count.
std::wstring FormatBadgeCount(int64_t count);

// The red dots on the toolbar's buttons, and the flashing that announces a chat message.
class ToolbarBadges {
 public:
  using Variant = framework::Variant;

  explicit ToolbarBadges(ToolbarContext& bar) : bar_(bar) {}

  void Build();
  void Clear();
  // The chat row of the more menu repeats the unread count.
  void AddChatRowDot(IHVFrame* row);

  void OnUnreadMessages(const Variant& unread);
  void OnMemberBadge(const Variant& count);

  // Empty while no dot shows it.
  const std::wstring& unread_text() const { return unread_text_; }

 private:
  ToolbarContext& bar_;
  RedPointView chat_dot_;
  RedPointView more_dot_;
  RedPointView chat_row_dot_;
  RedPointView member_dot_;
  RedPointView top_member_dot_;
  std::vector<ViewHolder<FlashTipsView>> flashes_;
  std::wstring unread_text_;
};
