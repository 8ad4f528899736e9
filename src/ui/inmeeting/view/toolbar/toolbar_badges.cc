/*
 * Puts red dots with counts on the toolbar's buttons and flashes the chat and more buttons while
 * messages are unread. Build needs the buttons to exist; after it, each update becomes a short
 * text, and an empty text hides the dot. The unread text is also stored, for the chat row of a
 * more menu that opens later and for that menu's request.
 */
#include "ui/inmeeting/view/toolbar/toolbar_badges.h"

namespace {

using contract::toolbar::kUnreadCount;
using contract::toolbar::kUnreadVisible;

constexpr POINT kDotPosition = {37, 4};
constexpr hv::Insets kTopDotMargin = {.top = 2, .right = 2};
constexpr hv::Insets kRowDotMargin = {.top = 4, .right = 10};
constexpr hv::Color kFlashColor = 0xFFCCCCCC;
constexpr int kFlashIntervalMs = 300;
constexpr int kFlashSteps = 4;

// Aligned to the corner, the dot follows the parent's width, unlike the dots at the fixed
// kDotPosition.
void BuildInCorner(RedPointView& dot, IHVFrame* parent, const hv::Insets& margin) {
  const hv::Ref<IHVFrame> frame = dot.BuildFrame(parent);
  frame->SetAlignment(L"TOP,RIGHT");
  frame->SetMargin(margin);
}

void ShowText(RedPointView& dot, const std::wstring& text) {
  // Hiding leaves the old content in place, so an empty dot is not drawn on the way out.
  if (!text.empty()) dot.UpdateContent(text);
  dot.SetVisible(!text.empty());
}

}  // namespace

// 0 and below give an empty text, 42 gives "42", 99 gives "99" and 100 gives "99+".
std::wstring FormatBadgeCount(int64_t count) {
  constexpr int kLargest = 99;
  if (count < 1) return {};
  return count > kLargest ? L"99+" : std::to_wstring(count);
}

void ToolbarBadges::Build() {
  const hv::Ref<IHVButton> chat = bar_.Button(L"chatButton");
  const hv::Ref<IHVButton> more = bar_.TopButton(L"moreButtonTop");
  member_dot_.BuildFrame(bar_.Button(L"memberButton"))->SetPosition(kDotPosition);
  chat_dot_.BuildFrame(chat)->SetPosition(kDotPosition);
  BuildInCorner(top_member_dot_, bar_.TopButton(L"memberButtonTop"), kTopDotMargin);
  BuildInCorner(more_dot_, more, kTopDotMargin);

  for (const hv::Ref<IHVButton>& button : {chat, more}) {
    // A button that was not found goes without a flash.
    if (!button) continue;
    const auto flash =
        MakeChildOf<FlashTipsView>(bar_.view, nullptr, button, {}, kFlashColor, kFlashIntervalMs,
                                   kFlashSteps, FindChildFrame(button, L"flashFrame"));
    flashes_.emplace_back(flash);
  }
}

void ToolbarBadges::Clear() {
  flashes_.clear();
  chat_dot_ = more_dot_ = chat_row_dot_ = member_dot_ = top_member_dot_ = {};
}

void ToolbarBadges::AddChatRowDot(IHVFrame* row) {
  BuildInCorner(chat_row_dot_, row, kRowDotMargin);
  // Filled from the stored text at once, since no new unread update need come while the menu is
  // open.
  ShowText(chat_row_dot_, unread_text_);
}

void ToolbarBadges::OnUnreadMessages(const Variant& unread) {
  // Unread messages that are not to be visible count as 0, so the same path hides the dots and
  // stops the flashing.
  unread_text_ =
      FormatBadgeCount(unread.GetBool(kUnreadVisible) ? unread.GetInt64(kUnreadCount) : 0);
  for (RedPointView* dot : {&chat_dot_, &more_dot_, &chat_row_dot_}) ShowText(*dot, unread_text_);
  for (const ViewHolder<FlashTipsView>& flash : flashes_) {
    unread_text_.empty() ? flash->StopFlash() : flash->StartFlash();
  }
}

void ToolbarBadges::OnMemberBadge(const Variant& count) {
  // Null leaves both badges as they are, while 0 hides them.
  if (count.IsNull()) return;
  const std::wstring text = FormatBadgeCount(count.AsInt64());
  ShowText(member_dot_, text);
  ShowText(top_member_dot_, text);
}
