/*
 * Gives the shared emoji picker its look for bullets and the function that places it above its
 * button.
 */
#include "ui/inmeeting/im/bullet_emoji_select_view.h"

namespace {

constexpr int kLeftOverhang = 16;
constexpr int kGapAbove = 2;

}  // namespace

// For an anchor at left 200, top 500 and a window 120 high, the corner is (184, 378).
POINT PlaceBulletEmojiPicker(const RECT& anchor, SIZE window) {
  return {anchor.left - kLeftOverhang, anchor.top - kGapAbove - window.cy};
}

BulletEmojiSelectView::BulletEmojiSelectView()
    : EmojiSelectView(Look{.skin = L"platformxtml:EmojiFloatWnd.xml|OVBulletEmojiSelectWnd",
                           .anchor = L"QuickReplyEmojiBtn",
                           .type = EmojiSelectPanelView::PanelType::kBulletChat,
                           .dark = true,
                           .activates = false,
                           .place = &PlaceBulletEmojiPicker}) {}
