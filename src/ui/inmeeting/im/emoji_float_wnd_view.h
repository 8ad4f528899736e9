#pragma once

#include <list>
#include <memory>

#include "contract/bullet_chat.h"
#include "hv/message.h"
#include "ui/inmeeting/im/bullet_item.h"
#include "ui/inmeeting/im/over_video_window.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/view_of.h"

class BulletEmojiSelectView;
class BulletMemberSelectPanel;

// The opacity of the unfold button at each step of its blink, or nullopt once it is over: it dims
// twice in about a second and ends opaque.
std::optional<int> GetBlinkAlpha(int step);
// One animation tick of a fade towards half opacity while `dimmed`, and back to opaque at once
// otherwise. A faded control stays faded while nothing calls it back.
int StepDimmingAlpha(int alpha, bool dimmed);

// The chat's messages that float over the meeting while its panel is closed, newest at the bottom,
// and the quick-reply bar under them. The bar fades while nothing floats and the pointer is away.
// They lie in a see-through window of their own over the video's bottom left corner, above the
// big tile's name plate and the toolbar, so that the video under them draws no layer for them.
// While the user shares, the meeting window is hidden, and a second one shows them in a window
// that the screen-share mode places on the monitor.
class EmojiFloatWndView : public ViewOf<contract::bullet_chat::Contract> {
 public:
  enum class Place {
    kOverVideo,  // Built under a frame of the meeting window's video, which it follows.
    kOnMonitor,  // Built under the meeting window, and hidden until its owner places it.
  };

  static constexpr int kTickMs = 41;
  static constexpr int kMaxItems = 5;
  static constexpr int kItemHeight = 28;
  static constexpr int kItemBottom = 8;
  static constexpr int kItemPitch = 36;
  // The quick-reply bar's height, as the skin has it, and how far its foot lies above the
  // video's bottom edge: clear of the toolbar, in the room that the meeting keeps free of tiles
  // there.
  static constexpr int kBarHeight = 32;
  static constexpr int kBarBottom = 64;

  explicit EmojiFloatWndView(Place place = Place::kOverVideo);
  ~EmojiFloatWndView() override;

  // The meeting window shows its maximise button or its small top toolbar, or hides them.
  void SetMaxButtonShown(bool shown);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDispose() override;
  void OnFrameDestoryed(IHVFrame* root) override;

  void OnNewBulletMsg(const Variant& message);
  void OnBulletTipsUpdate(const Variant& tips);
  void OnUpdateUnflodState(const Variant& state);
  void OnQuickReplyShowUpdate(const Variant& show);
  void OnShowOrHideBulletMsg(const Variant& show);
  void OnChatPermissionUpdate(const Variant& permission);
  void OnEmojiPickerShow(const Variant& show);
  void OnEmojiPickerDone();

  void LayoutBulletItems();
  // How far the bullets rise, in logical pixels.
  int BulletLift();
  void OnBulletItemFinished(BulletItem* item);
  void RemoveItemFrame(const BulletItem& item);
  void OnAnimationTimer();
  void StepBlink();
  void StepUnfoldDimming();
  void StepQuickReplyDimming();

  void OnHideBtnClick();
  void OnQuickReplyTextBtnClick();
  void OnQuickReplyEmojiLButtonDown();
  void PreMessage(hv::Message& message);
  void OnAppLeft();
  bool IsInQuickReplyArea(IHVFrame* element) const;
  bool IsQuickReplyControl(IHVFrame* element) const;
  void CloseTextInput();
  void SendQuickReplyText();

  const Place place_;
  std::list<std::shared_ptr<BulletItem>> items_;  // Newest first.
  OverVideoWindow over_video_;
  hv::Ref<IHVFrame> panel_;
  hv::Ref<IHVFrame> item_area_;
  hv::Ref<IHVFrame> host_frame_;
  hv::Ref<IHVButton> unfold_button_;
  hv::Ref<IHVButton> fold_button_;
  hv::Ref<IHVFrame> quick_reply_panel_;
  hv::Ref<IHVStatic> text_tips_;
  hv::Ref<IHVButton> text_button_;
  hv::Ref<IHVFrame> text_panel_;
  hv::Ref<IHVEdit> text_edit_;
  hv::Ref<IHVButton> emoji_button_;
  hv::Ref<IHVFrame> delimiter_;
  hv::Ref<IHVButton> member_button_;
  ViewHolder<BulletMemberSelectPanel> member_panel_;
  ViewHolder<BulletEmojiSelectView> emoji_picker_;
  CZRTimerCallbackPtr<EmojiFloatWndView> timer_{this, &EmojiFloatWndView::OnAnimationTimer};
  CZRTimerCallbackPtr<EmojiFloatWndView> app_left_{this, &EmojiFloatWndView::OnAppLeft};
  bool idle_ = true;
  int reply_alpha_ = 255;
  bool unfold_dimmed_ = false;
  int unfold_alpha_ = 255;
  bool panel_shown_ = true;
  bool hidden_ = false;  // By the model, as while the chat panel is open.
  bool no_items_ = true;
  bool immersive_ = false;
  int blink_step_ = -1;
};
