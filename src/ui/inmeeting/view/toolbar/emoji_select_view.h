#pragma once

#include <functional>
#include <string_view>

#include "ui/inmeeting/view/toolbar/emoji_select_panel_view.h"

// Where a picker's window goes, in device pixels, from its button's screen rectangle.
using EmojiPickerPlacement = POINT (*)(const RECT& anchor, SIZE window);

// Centred on the button, its bottom on the button's top edge.
POINT PlaceEmojiPickerAbove(const RECT& anchor, SIZE window);

// The pop-up with the emoji table above an emoji button: the toolbar's, unless a picker of another
// look derives from it.
class EmojiSelectView : public AppView {
 public:
  EmojiSelectView();

  // Runs once, when the window closes. It may dispose of this view.
  void SetSelectCallback(std::function<void()> callback) { on_closed_ = std::move(callback); }
  // Does nothing before the window is built or after it has closed.
  void Show(bool show);

 protected:
  struct Look {
    std::wstring_view skin;
    std::wstring_view anchor;  // The button, under the frame that the picker is built in.
    EmojiSelectPanelView::PanelType type;
    bool dark;
    bool activates;  // Else it leaves the keyboard where it is.
    EmojiPickerPlacement place;
  };

  explicit EmojiSelectView(const Look& look) : look_(look) {}

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnFrameCreated(IHVFrame* root) override;
  void OnActivate() override;
  void OnDispose() override { panel_.Reset(); }

  void OnHide();
  void OnPopupClosed();

  const Look look_;
  hv::Ref<IHVPopupWin> popup_;
  hv::Ref<IHVFrame> anchor_;
  std::function<void()> on_closed_;
  ViewHolder<EmojiSelectPanelView> panel_;
};
