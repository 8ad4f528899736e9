#pragma once

#include "ui/inmeeting/view/toolbar/emoji_select_view.h"

// Its left edge 16 px left of the emoji button, its bottom 2 px above the button's top.
POINT PlaceBulletEmojiPicker(const RECT& anchor, SIZE window);

// The dark pop-up with the emoji table over the quick-reply bar of the chat's bullets. It never
// takes the activation, so that the meeting keeps the keyboard.
class BulletEmojiSelectView : public EmojiSelectView {
 public:
  BulletEmojiSelectView();
};
