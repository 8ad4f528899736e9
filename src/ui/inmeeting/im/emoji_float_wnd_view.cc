/*
 * Draws chat messages as bullets that stack upwards over the meeting, with a quick-reply bar below
 * them for text and emoji. Model properties come in through SubscribeProperties and set flags and
 * visibility; clicks and typed text go back as actions. Animation runs on one repeating timer,
 * which reads those flags and steps the opacities. PreMessage watches the input of the bullets'
 * window and the meeting window, and from it decides when the bar is idle and when the text input
 * closes. The flags idle_, no_items_, panel_shown_ and immersive_ tie these paths together, so a
 * change to one handler can alter fading or hiding elsewhere.
 */
#include "ui/inmeeting/im/emoji_float_wnd_view.h"

#include <algorithm>

#include "contract/chat_member_select.h"
#include "hv/dpi.h"
#include "hv/events.h"
#include "ui/inmeeting/im/bullet_emoji_select_view.h"
#include "ui/inmeeting/im/bullet_member_select_panel.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::bullet_chat;

namespace {

constexpr int kOpaque = 255;
constexpr int kDimmedFloor = 129;  // Fading stops below this, at 127.
constexpr int kDimStep = 2;
constexpr int kBlinkSteps = 24;
// Six steps of 21 take the opacity from 255 down towards 129, and the way back starts at 128, so
// the turn shows no jump.
constexpr int kBlinkPhase = 6;
constexpr int kBlinkDrop = 21;
constexpr int kBlinkLow = 128;
// How long the foreground may seem to be elsewhere before the text input closes.
constexpr int kForegroundGraceMs = 300;

// Above the bottom toolbar, as far in as the tiles' name plates, in the room below the tiles that
// the meeting keeps for the bar and the badge of raised hands: so the bar lies on no tile. A big
// tile reaches below the room in layouts that leave the toolbars over the video; there the bar
// rises above the plate that it would cover.
constexpr OverVideoPlacement kPlacement = {.anchor = OverVideoPlacement::Anchor::kBottomLeft,
                                           .side_margin = 16,
                                           .edge_margin = EmojiFloatWndView::kBarBottom,
                                           .clear_of = L"infoFrame",
                                           .clear_height = EmojiFloatWndView::kBarHeight};

void SetHidden(IHVFrame* element, bool hidden) {
  if (element) element->SetHidden(hidden);
}

// A missing element counts as hidden, so after a failed build the text input reads as closed and
// CloseTextInput does nothing.
bool IsHidden(IHVFrame* element) { return !element || element->IsHidden(); }

void SetFrameAlpha(IHVFrame* element, int alpha) {
  if (element) element->SetOpacity(alpha);
}

}  // namespace

// Phases of six steps alternate, falling first. Step 0 gives 255, step 5 gives 150, step 6 turns
// at 128 and step 11 gives 233. Step 24 opens a falling phase again and so ends the blink fully
// opaque; from step 25 there is no value and the caller stops.
std::optional<int> GetBlinkAlpha(int step) {
  if (step < 0 || step > kBlinkSteps) return std::nullopt;
  const int phase = step % kBlinkPhase;
  const bool rising = (step / kBlinkPhase) % 2 == 1;
  return rising ? kBlinkLow + phase * kBlinkDrop : kOpaque - phase * kBlinkDrop;
}

// Fading is gradual but the return is immediate. From 255 the value drops by 2 a call to 129 and
// then 127, where it stays, 64 calls in all; the first call with dimmed false gives 255 again.
int StepDimmingAlpha(int alpha, bool dimmed) {
  if (!dimmed) return kOpaque;
  return alpha >= kDimmedFloor ? alpha - kDimStep : alpha;
}

EmojiFloatWndView::EmojiFloatWndView(Place place) : place_(place) {}

EmojiFloatWndView::~EmojiFloatWndView() = default;

void EmojiFloatWndView::SetMaxButtonShown(bool shown) {
  SendAction(Action::kMaxButtonShown, shown);
}

void EmojiFloatWndView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kNewMessage, &EmojiFloatWndView::OnNewBulletMsg);
  Subscribe(model, Property::kTips, &EmojiFloatWndView::OnBulletTipsUpdate);
  Subscribe(model, Property::kUnfoldState, &EmojiFloatWndView::OnUpdateUnflodState);
  Subscribe(model, Property::kQuickReply, &EmojiFloatWndView::OnQuickReplyShowUpdate);
  // Only rewinds the counter; StepBlink plays the blink from the timer, once the unfold button is
  // visible.
  Subscribe(model, Property::kBlinkUnfold, [this] { blink_step_ = 0; });
  Subscribe(model, Property::kShowPanel, &EmojiFloatWndView::OnShowOrHideBulletMsg);
  // The model asked for this, so no kTextInputClosed goes back, unlike in CloseTextInput. idle_ is
  // left alone and turns true with the next pointer move off the bar.
  Subscribe(model, Property::kCloseTextInput, [this](const Variant& close) {
    if (!close.AsBool()) return;
    SetHidden(text_button_, false);
    SetHidden(text_panel_, true);
  });
  Subscribe(model, Property::kReplyText,
            [this](const Variant& text) { text_edit_->SetText(text.AsWStr()); });
  Subscribe(model, Property::kPermission, &EmojiFloatWndView::OnChatPermissionUpdate);
  Subscribe(model, Property::kHidden, [this](const Variant& hidden) {
    // Kept as well as applied, because BuildFrame reads it to give a newly built panel the same
    // state.
    hidden_ = hidden.AsBool();
    SetHidden(panel_, hidden_);
    over_video_.SetWanted(!hidden_);
  });
  Subscribe(model, Property::kEmojiPicker, &EmojiFloatWndView::OnEmojiPickerShow);
}

// The host is the meeting window's video area, or the meeting window.
hv::Ref<IHVFrame> EmojiFloatWndView::BuildFrame(IHVFrame*, const Variant&) {
  const bool over_video = place_ == Place::kOverVideo;
  const hv::Ref<IHVWin> window =
      LoadSkin<IHVWin>(over_video ? L"platformxtml:EmojiFloatWnd.xml|BulletMsgWnd"
                                  : L"platformxtml:EmojiFloatWnd.xml|OVEmojiFloatWnd",
                       parent_frame());
  panel_ = CreateHVFrameByXtml(L"platformxtml:EmojiFloatWnd.xml|BullteMsgPanel", window);
  // Without the panel the window is still returned, but none of the controls is looked up and
  // OnActivate adds no message listeners.
  if (!panel_) {
    ORVANE_LOG(Failure) << "create the container failed";
    return window;
  }
  // The emoji picker is built under it, and finds its button there.
  host_frame_ = window;
  SetHidden(panel_, hidden_);
  item_area_ = Find(L"EmojiPanel");
  unfold_button_ = Find<IHVButton>(L"OpenBullteMsgPanel");
  fold_button_ = Find<IHVButton>(L"HideBullteMsgPanel");
  quick_reply_panel_ = Find(L"QuickReplyPanel");
  text_tips_ = Find<IHVStatic>(L"QuickReplyTextTips");
  text_button_ = Find<IHVButton>(L"QuickReplyTextBtn");
  text_panel_ = Find(L"QuickReplyTextPanel");
  text_edit_ = Find<IHVEdit>(L"QuickReplyTextEdit");
  emoji_button_ = Find<IHVButton>(L"QuickReplyEmojiBtn");
  delimiter_ = Find(L"QuickReplyDelimiter");
  member_button_ = Find<IHVButton>(L"memberListBtn");
  member_panel_ =
      MakeChild<BulletMemberSelectPanel>(contract::chat_member_select::kModelId, panel_);
  if (over_video) {
    over_video_.Attach(window, parent_frame(), kPlacement);
    over_video_.SetWanted(!hidden_);
  }
  return window;
}

// The repeating timer drives OnAnimationTimer. The one-shot app_left_ is not started here, but by
// PreMessage when the program loses the foreground.
void EmojiFloatWndView::OnActivate() {
  timer_.SetInterval(kTickMs);
  OnClick(fold_button_, &EmojiFloatWndView::OnHideBtnClick);
  OnClick(unfold_button_, [this] { SendAction(Action::kFold, true); });
  OnClick(text_button_, &EmojiFloatWndView::OnQuickReplyTextBtnClick);
  On(emoji_button_, hv::event::kPointerDown, &EmojiFloatWndView::OnQuickReplyEmojiLButtonDown);
  if (!panel_) return;
  messages_.AddPreListener(panel_->GetWindow(), &EmojiFloatWndView::PreMessage);
  // A click on the video, in the meeting window, closes the text input too.
  if (IHVWin* const meeting = hv::helper::GetTopFrameWindow(parent_frame())) {
    messages_.AddPreListener(meeting, &EmojiFloatWndView::PreMessage);
  }
}

void EmojiFloatWndView::OnDeactivate() {
  timer_.EraseAll();
  app_left_.EraseAll();
}

void EmojiFloatWndView::OnDispose() {
  member_panel_.Reset();
  emoji_picker_.Reset();
}

void EmojiFloatWndView::OnFrameDestoryed(IHVFrame*) {
  over_video_.Detach();
  items_.clear();
}

void EmojiFloatWndView::OnNewBulletMsg(const Variant& message) {
  // Messages that arrive while the panel is folded are dropped, not queued, so unfolding doesn't
  // replay them.
  if (!item_area_ || !panel_shown_) return;
  auto item = std::make_shared<BulletItem>();
  // The item keeps this callback and may call it late from its timer; a weak pointer keeps it from
  // extending the view's life or reaching a destroyed view.
  const std::weak_ptr<EmojiFloatWndView> life =
      std::static_pointer_cast<EmojiFloatWndView>(shared_from_this());
  const auto on_finished = [life](BulletItem* finished) {
    if (const auto self = life.lock()) self->OnBulletItemFinished(finished);
  };
  // A failed item leaves before any state changes, so no_items_ and the area's visibility still
  // match the list.
  if (item->Create(item_area_, message, on_finished) == -1) return;
  no_items_ = false;
  item_area_->Show(SW_SHOW);
  // The newest goes first because LayoutBulletItems takes the position in the list as the height
  // in the stack. The item starts only after it has its place.
  items_.push_front(item);
  LayoutBulletItems();
  item->Start();
}

// Stacks the items by bottom margin: without a lift the newest sits at kItemBottom, the next one
// kItemPitch higher, and so on. Items past kMaxItems, or whose top would leave the area, are
// removed. The index advances for removed items too, so once one doesn't fit, the older ones
// behind it go as well.
void EmojiFloatWndView::LayoutBulletItems() {
  const int lift = BulletLift();
  const int room = item_area_ ? item_area_->GetHeight() : 0;
  int index = 0;
  for (auto it = items_.begin(); it != items_.end(); ++index) {
    const int bottom = kItemBottom + lift + kItemPitch * index;
    // The room test spares index 0, so the newest bullet is kept even in an area too low for it.
    if (index >= kMaxItems || (index > 0 && bottom + kItemHeight > room)) {
      RemoveItemFrame(**it);
      it = items_.erase(it);
      continue;
    }
    if (const hv::Ref<IHVControl>& frame = (*it)->frame()) {
      frame->SetHeight(kItemHeight);
      frame->SetMargin({0, 0, 0, bottom});
    }
    ++it;
  }
}

// Over the video the quick-reply bar keeps below the tiles, and the newest bullet rises above a
// name plate that it would cover, with those before it above it.
int EmojiFloatWndView::BulletLift() {
  if (place_ != Place::kOverVideo || !item_area_) return 0;
  const RECT area = item_area_->GetScreenRect();
  const RECT column = {area.left, area.top, area.right, area.bottom - hv::dpi::Scaled(kItemBottom)};
  return hv::dpi::Unscale(LiftClearOf(column, hv::dpi::Scaled(kItemHeight),
                                      over_video_.FramesToKeepClearOf(),
                                      hv::dpi::Scaled(kItemBottom)));
}

void EmojiFloatWndView::RemoveItemFrame(const BulletItem& item) {
  const hv::Ref<IHVControl> frame = item.frame();
  if (frame && item_area_) item_area_->DelFrame(frame);
}

// The remaining bullets keep their margins; they move down only when the next message lays out the
// stack.
void EmojiFloatWndView::OnBulletItemFinished(BulletItem* item) {
  RemoveItemFrame(*item);
  const auto found = std::ranges::find_if(
      items_, [item](const std::shared_ptr<BulletItem>& held) { return held.get() == item; });
  // An item that LayoutBulletItems has already dropped is no longer in the list, and then there is
  // nothing more to do.
  if (found == items_.end()) return;
  // Held until the item's own timer call has returned.
  const std::shared_ptr<BulletItem> finished = *found;
  // Tested before the erase, so a size of one means that this was the last bullet. no_items_ then
  // lets the bar start to fade.
  if (items_.size() == 1) {
    no_items_ = true;
    item_area_->Show(SW_HIDE);
  }
  items_.erase(found);
}

void EmojiFloatWndView::OnBulletTipsUpdate(const Variant& tips) {
  text_button_->SetToolTip(tips.GetWStr(kReplyTextTips));
  emoji_button_->SetToolTip(tips.GetWStr(kReplyEmojiTips));
  fold_button_->SetToolTip(tips.GetWStr(kFoldTips));
  unfold_button_->SetToolTip(tips.GetWStr(kUnfoldTips));
  text_edit_->SetPlaceholder(tips.GetWStr(kEditHint));
}

void EmojiFloatWndView::OnUpdateUnflodState(const Variant& state) {
  if (!state.IsObject()) {
    ORVANE_LOG(Error) << "err param";
    return;
  }
  // Only the target is set here; StepUnfoldDimming fades towards it from the timer.
  unfold_dimmed_ = !state.GetBool(kShowUnfoldButton);
}

// A missing key counts as true. The bar needs both an unfolded panel and permitted chat, so
// turning chat on while folded doesn't bring it back.
void EmojiFloatWndView::OnQuickReplyShowUpdate(const Variant& show) {
  const bool show_chat = show.GetBool(kShowChat, true);
  SetHidden(emoji_button_, !show.GetBool(kShowEmoji, true));
  SetHidden(text_button_, !show_chat);
  SetHidden(quick_reply_panel_, !panel_shown_ || !show_chat);
}

void EmojiFloatWndView::OnShowOrHideBulletMsg(const Variant& show) {
  if (!show.IsObject()) {
    ORVANE_LOG(Error) << "err param";
    return;
  }
  panel_shown_ = show.GetBool(kShowPanel);
  immersive_ = show.GetBool(kImmersive);
  // With no bullets the area stays hidden even when unfolded; OnNewBulletMsg shows it with the
  // first one.
  SetHidden(item_area_, !panel_shown_ || no_items_);
  SetHidden(quick_reply_panel_, !panel_shown_);
  SetHidden(fold_button_, !panel_shown_);
  SetHidden(unfold_button_, panel_shown_);
  // The bar stays under a pointer that rests on it.
  if (panel_shown_ && IsHidden(text_panel_) && !emoji_picker_ && (idle_ || !immersive_)) {
    SetHidden(quick_reply_panel_, immersive_);
    SetHidden(fold_button_, immersive_);
  }
  SetHidden(emoji_button_, !show.GetBool(kShowEmoji, true));
  SetHidden(text_button_, !show.GetBool(kShowChat, true));
}

// When only the host may chat, the notice takes the place of the edit box and the member button.
void EmojiFloatWndView::OnChatPermissionUpdate(const Variant& permission) {
  const bool only_host = permission.GetBool(kOnlyHost);
  SetHidden(member_button_, only_host);
  SetHidden(text_edit_, only_host);
  SetHidden(text_tips_, !only_host);
  text_tips_->SetText(permission.GetWStr(kDisabledText));
}

// The picker is made on first use and kept until OnEmojiPickerDone. While it exists, pointer moves
// can't make the bar idle and immersive mode can't hide it.
void EmojiFloatWndView::OnEmojiPickerShow(const Variant& show) {
  if (!emoji_picker_) {
    emoji_picker_ = MakeChild<BulletEmojiSelectView>(nullptr, host_frame_);
    emoji_picker_->SetSelectCallback([this] { OnEmojiPickerDone(); });
  }
  emoji_picker_->Show(show.AsBool());
  idle_ = false;
}

void EmojiFloatWndView::OnEmojiPickerDone() {
  SendAction(Action::kEmojiPickerDone);
  idle_ = true;
  emoji_picker_.Reset();
}

// Blink and dimming both set the unfold button's opacity. Dimming runs later, so on a tick where
// its value changes, that value stands.
void EmojiFloatWndView::OnAnimationTimer() {
  StepBlink();
  StepUnfoldDimming();
  StepQuickReplyDimming();
}

void EmojiFloatWndView::StepBlink() {
  // The step doesn't advance while the button is hidden, so a blink requested then plays in full
  // once the button appears.
  if (IsHidden(unfold_button_)) return;
  const std::optional<int> alpha = GetBlinkAlpha(blink_step_);
  if (!alpha) return;
  SetFrameAlpha(unfold_button_, *alpha);
  ++blink_step_;
}

void EmojiFloatWndView::StepUnfoldDimming() {
  const int alpha = StepDimmingAlpha(unfold_alpha_, unfold_dimmed_);
  // The exchange stores the new value and compares the old one in one go, so a settled fade makes
  // no further opacity calls.
  if (alpha == std::exchange(unfold_alpha_, alpha)) return;
  SetFrameAlpha(unfold_button_, alpha);
}

void EmojiFloatWndView::StepQuickReplyDimming() {
  // The bar fades only with no bullets on screen and nobody using it. A new bullet or a pointer on
  // the bar brings it back to full opacity on the next tick.
  const int alpha = StepDimmingAlpha(reply_alpha_, no_items_ && idle_);
  if (alpha == std::exchange(reply_alpha_, alpha)) return;
  SetFrameAlpha(text_button_, alpha);
  SetFrameAlpha(emoji_button_, alpha);
  SetFrameAlpha(fold_button_, alpha);
  SetFrameAlpha(quick_reply_panel_, alpha);
}

void EmojiFloatWndView::OnHideBtnClick() { SendAction(Action::kFold, false); }

void EmojiFloatWndView::OnQuickReplyTextBtnClick() {
  SetHidden(text_button_, true);
  SetHidden(text_panel_, false);
  SendAction(Action::kTextInputOpened);
  // Keeps the bar from fading while the user types. The focus comes last, once the panel that
  // holds the edit box is visible.
  idle_ = false;
  if (text_edit_) text_edit_->SetFocus();
}

void EmojiFloatWndView::OnQuickReplyEmojiLButtonDown() {
  ORVANE_LOG(Trace) << "send emoji Lbtn down";
  SendAction(Action::kEmojiButtonDown);
}

// Runs before the elements get the message. Only Enter in the edit box is marked handled, so that
// it sends the text and doesn't reach the box as a key; clicks and moves are just observed and go
// on to their targets.
void EmojiFloatWndView::PreMessage(hv::Message& message) {
  using enum hv::MessageId;
  switch (message.id) {
    case kKeyDown:
    case kSysKeyDown:
      if (message.sender != text_edit_.Get() || message.key != VK_RETURN) return;
      SendQuickReplyText();
      message.handled = true;
      return;
    case kAppActivation:
      // Coming back doesn't cancel the timeout; OnAppLeft checks the foreground again instead.
      // After an absence of 100 ms the check at 300 ms finds the program in front and the input
      // stays open.
      if (!message.active) app_left_.SetTimeout(kForegroundGraceMs);
      return;
    case kClick:
    case kNonClientDown:
      if (!IsInQuickReplyArea(message.sender)) CloseTextInput();
      return;
    case kPointerMove:
      if (IsQuickReplyControl(message.sender)) {
        // Leaving the bar makes it idle only when neither the text input nor the picker is open,
        // so both hold it opaque wherever the pointer goes.
        idle_ = false;
      } else if (IsHidden(text_panel_) && !emoji_picker_) {
        idle_ = true;
      }
      return;
    default:
      return;
  }
}

// Wine tells of the program losing the foreground for a moment when one of its own windows takes
// it, as the bullets' window on its first click or the meeting window as a pop-up closes; only a
// foreground that stays elsewhere closes the text input.
void EmojiFloatWndView::OnAppLeft() {
  if (!hv::helper::IsAppForeground()) CloseTextInput();
}

bool EmojiFloatWndView::IsInQuickReplyArea(IHVFrame* element) const {
  // The null test comes first, since a null element would otherwise equal a quick_reply_panel_
  // that was never found.
  return element && (element == quick_reply_panel_.Get() ||
                     hv::helper::IsDescendantFrame(element, quick_reply_panel_));
}

bool EmojiFloatWndView::IsQuickReplyControl(IHVFrame* element) const {
  return element && (element == fold_button_.Get() || IsInQuickReplyArea(element));
}

void EmojiFloatWndView::CloseTextInput() {
  // This is called for each click outside the bar, and the early return keeps kTextInputClosed to
  // one action per opened input.
  if (IsHidden(text_panel_)) return;
  SetHidden(text_panel_, true);
  SetHidden(text_button_, false);
  SendAction(Action::kTextInputClosed);
  idle_ = true;
}

void EmojiFloatWndView::SendQuickReplyText() {
  std::wstring text = text_edit_->GetText();
  // An empty box, or one with a lone carriage return, is cleared and nothing is sent.
  if (text.empty() || text == L"\r") return text_edit_->SetText({});
  // Drops one trailing carriage return, so "hi\r" goes out as "hi". The box is emptied before the
  // action is sent, and the input stays open for the next message.
  if (text.back() == L'\r') text.pop_back();
  text_edit_->SetText({});
  SendAction(Action::kSendText, Variant::Object({{kMsgText, util::Utf16ToUtf8(text)}}));
}
