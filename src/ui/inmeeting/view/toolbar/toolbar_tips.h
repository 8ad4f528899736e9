#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/inmeeting/view/toolbar/toolbar_context.h"
#include "uikit/element/timer_callback.h"

class TipsBubble;

// The middle of the top or the bottom edge of `anchor`.
POINT GetBubbleAnchor(const RECT& anchor, bool at_bottom);

// What the model has to say at the toolbar's buttons. Any number of bubbles can be up; each follows
// its button, and the model hears of its end.
class ToolbarTips {
 public:
  using TipsType = contract::toolbar::TipsType;
  using Variant = framework::Variant;

  explicit ToolbarTips(ToolbarContext& bar) : bar_(bar) {}

  void OnMsgPrompt(const Variant& prompt);
  void OnMsgPromptDismiss(const Variant& prompt);
  void OnMicHint(const Variant& tips);
  void OnMicTips(const Variant& tips);
  void OnAudioMenuTips(const Variant& tips);
  void OnCooperationTips(const Variant& tips);
  void OnMoreFeatureTips(const Variant& tips);
  void ShowMoreButtonTips(const Variant& tips);
  void ShowGuideDialog(const Variant& guide);

  void SetBottomHidden(bool hidden);
  void RepositionBubbleTips();
  void CloseBubbleTipsOfType(TipsType type);
  // Without telling the model.
  void DropBubbles();
  void ReportClosed(TipsType type);

 private:
  struct Entry {
    std::shared_ptr<TipsBubble> bubble;
    hv::Ref<IHVFrame> anchor;
    TipsType type;
  };

  // On the bar that is in use. The top bar's buttons have the same names, and "Top".
  hv::Ref<IHVButton> ButtonInUse(const std::wstring& name) const;
  bool IsWindowInFront() const;

  void ShowBubbleTips(IHVFrame* anchor, bool below, std::wstring_view text, TipsType type);
  void ShowInPlaceOfLast(std::wstring_view button, std::wstring_view text, TipsType type);
  void OnBubbleClicked(TipsBubble& bubble, TipsType type);
  void OnBubbleClosed(TipsBubble& bubble, TipsType type);
  void OnAsyncCall(ZRTimerId id);

  ToolbarContext& bar_;
  std::vector<Entry> entries_;
  bool bottom_hidden_ = false;
  // The model is not answered from inside its own request.
  CZRAsyncCallbackPtr<ToolbarTips> report_unshown_{this, &ToolbarTips::OnAsyncCall};
};
