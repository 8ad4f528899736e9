/*
 * Opens the receivers' pop-up by the quick-reply text input, below it where there is room and
 * otherwise above.
 */
#include "ui/inmeeting/im/bullet_member_select_panel.h"

#include "hv/dpi.h"
#include "ui/inmeeting/im/private_chat/chat_member_select_view.h"

// With gap 1, an input from 900 to 940 and a popup 200 high on a screen of 1080, 941 + 200 is too
// low, so it opens at 699.
POINT PlaceBulletMemberPopup(const RECT& text_input, SIZE popup, int gap, int screen_height) {
  const int x = text_input.left + gap;
  const int below = text_input.bottom + gap;
  if (below + popup.cy < screen_height) return {x, below};
  return {x, text_input.top - popup.cy - gap};
}

void BulletMemberSelectPanel::FindElements() { text_panel_ = Find(L"QuickReplyTextPanel"); }

void BulletMemberSelectPanel::ShowPopup(ChatMemberSelectView& popup) {
  if (!text_panel_) return;
  const int gap = static_cast<int>(hv::dpi::GetDPIScale());
  // Must outlive ShowAt, so that measuring and placing use the same units.
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT text_input = text_panel_->GetScreenRect();
  const POINT corner =
      PlaceBulletMemberPopup(text_input, popup.GetPopupSize(), gap, GetSystemMetrics(SM_CYSCREEN));
  popup.ShowAt(corner.x, corner.y);
}
