/*
 * Builds the watermark dialog from its skin, fills it from the model and keeps the choice in
 * settings_ until Confirm sends it. BuildFrame finds the controls and records the base size;
 * OnTextsChanged then stores captions and flags before it calls AdjustWindowSize and ApplyState,
 * which read them. Clicks on the style buttons and the visible switch update settings_ and are
 * also told to the model as they happen. Both property handlers share pay_tips_shown_: while it is
 * set, the tips frame shows and the confirm button is disabled.
 */
#include "ui/inmeeting/watermark/watermark_view.h"

#include "contract/watermark.h"
#include "hv/dpi.h"
#include "hv/drawing.h"
#include "hv/events.h"
#include "uikit/element/standard_wnd_impl.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::watermark;

constexpr wchar_t kSkin[] = L"platformxtml:watermarkWnd.xml|watermarkWnd";
constexpr wchar_t kSinglePicture[] = L"res:app\\watermark\\single_watermark_Template.png";
constexpr wchar_t kMultiPicture[] = L"res:app\\watermark\\multi_watermark_Template.png";
constexpr char kSettingOn[] = "watermark";
constexpr char kSettingType[] = "watermark_type";
// The room that the switch's row takes, with the gap above it.
constexpr int kSwitchRowHeight = 40;
// The pay tips fit into the dialog up to this height of their text.
constexpr int kPayTextRoom = 60;

int VerticalMargins(IHVFrame* frame) {
  const hv::Insets margin = frame->GetMargin();
  return margin.top + margin.bottom;
}

int HeightOf(IHVFrame* frame) {
  const RECT rect = frame->GetRect();
  return rect.bottom - rect.top;
}

}  // namespace

void WaterMarkView::Show(const Variant& params) {
  // There is no window if the skin failed to load; then nothing is raised and the model is not
  // told.
  if (!window_) return;
  window_->Show(SW_SHOW);
  window_->BringToTop();
  SendAction(Action::kShown, params);
}

void WaterMarkView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTexts, &WaterMarkView::OnTextsChanged);
  Subscribe(model, Property::kPayTips, &WaterMarkView::OnPayTipsChanged);
}

hv::Ref<IHVFrame> WaterMarkView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // One view builds one window: a second call logs an error and leaves the first in place.
  if (window_) {
    ORVANE_LOG(Error) << "window_ is not nullptr.";
    return nullptr;
  }
  window_ = LoadSkin<IHVStandardWin>(kSkin, host);
  if (!window_) return nullptr;
  window_->Center();
  // An owned window gets no button on the task bar by default; WS_EX_APPWINDOW gives it one.
  window_->ModifyExStyle(0, WS_EX_APPWINDOW);

  single_button_ = Find<IHVCheckButton>(L"singleStyleButton");
  multi_button_ = Find<IHVCheckButton>(L"multiStyleButton");
  open_switch_ = Find<IHVCheckButton>(L"openWaterMarkBtn");
  pay_icon_ = Find<IHVButton>(L"PayTipsIcon");
  confirm_button_ = Find<IHVButton>(L"PositiveButton");
  preview_ = Find(L"waterMarkImage");
  pay_frame_ = Find(L"PayTipsFrame");
  pay_text_ = Find<IHVStatic>(L"PayTipsStatic");

  const RECT rect = window_->GetRect();
  // Taken once, before any growth, so that AdjustWindowSize starts from the same height each time.
  base_size_ = {rect.right - rect.left, rect.bottom - rect.top};
  // The text is read when the pointer enters, so a later kTexts is picked up without a new
  // handler.
  On(pay_icon_, hv::event::kPointerEnter, [this] {
    ShowTipsBubble(util::Utf8ToUtf16(pay_hover_text_), pay_icon_, {.only_in_foreground = true});
  });
  On(pay_icon_, hv::event::kPointerLeave, [this] { HideTipsBubble(); });
  return window_.Get();
}

void WaterMarkView::OnActivate() {
  On(window_, hv::event::kWindowClosing, [this] { SendAction(Action::kCloseWindow); });
  OnClick(single_button_, [this] { OnStyleClicked(WatermarkType::kSingle); });
  OnClick(multi_button_, [this] { OnStyleClicked(WatermarkType::kTiled); });
  On(open_switch_, hv::event::kCheckChanged, &WaterMarkView::OnSwitchChanged);
  OnClick(confirm_button_, &WaterMarkView::Confirm);
  OnClick(L"NegativeButton", [this] { SendAction(Action::kCancel); });
  OnClick(L"PayTipsButton", [this] { SendAction(Action::kPay); });
}

void WaterMarkView::OnTextsChanged(const Variant& texts) {
  if (texts.IsNull()) return;
  Find<IHVStatic>(L"titleText")->SetText(texts.GetWStr(Key::kTitle));
  window_->SetTitle(texts.GetWStr(Key::kTitle));

  open_switch_->SetText(texts.GetWStr(Key::kSwitchText));
  Find<IHVStatic>(L"waterMarkStyleStatic")->SetText(texts.GetWStr(Key::kStyleLabel));
  single_button_->SetText(texts.GetWStr(Key::kSingleText));
  multi_button_->SetText(texts.GetWStr(Key::kMultiText));
  Find<IHVStatic>(L"shareTipsStatic")->SetText(texts.GetWStr(Key::kShareTips));
  confirm_button_->SetText(texts.GetWStr(Key::kConfirmText));
  Find<IHVButton>(L"NegativeButton")->SetText(texts.GetWStr(Key::kCancelText));
  // The captions have to be in place before ApplyState, whose ShowStyle displays one of them.
  multi_caption_ = texts.GetStr(Key::kMultiCaption);
  single_caption_ = texts.GetStr(Key::kSingleCaption);
  pay_text_->SetText(texts.GetWStr(Key::kPayTipsText));
  Find<IHVButton>(L"PayTipsButton")->SetText(texts.GetWStr(Key::kPayButtonText));

  // Both flags are set before AdjustWindowSize, which reads them for the height, and before
  // ApplyState, which reads the first for the confirm button.
  pay_tips_shown_ = texts.GetBool(Key::kPayTipsShown);
  open_switch_shown_ = texts.GetBool(Key::kSwitchShown);
  pay_frame_->SetAutoSize(false, true);
  pay_frame_->SetHidden(!pay_tips_shown_);
  AdjustWindowSize();
  ApplyState(texts);
}

// A change of the tips alone comes through here and leaves the switch, the style and settings_ as
// they are.
void WaterMarkView::OnPayTipsChanged(const Variant& pay_tips) {
  if (pay_tips.IsNull()) return;
  pay_tips_shown_ = pay_tips.GetBool(Key::kPayTipsShownNow);
  confirm_button_->SetEnabled(!pay_tips_shown_);
  if (pay_tips_shown_) confirm_button_->SetToolTip(pay_tips.GetWStr(Key::kConfirmTooltip));
  pay_frame_->SetHidden(!pay_tips_shown_);
  AdjustWindowSize();
}

// Puts the model's values into settings_ and the controls together, so that a Confirm without any
// click before it sends back what the model gave.
void WaterMarkView::ApplyState(const Variant& texts) {
  const bool on = texts.GetBool(Key::kOn);
  settings_.Set(kSettingOn, on);
  open_switch_->SetChecked(on);
  single_button_->SetEnabled(on);
  multi_button_->SetEnabled(on);

  settings_.Set(kSettingType, texts.GetInt32(Key::kType));
  multi_button_->SetText(texts.GetWStr(Key::kMultiText));
  // Type 0 is the single mark and any other number the tiled one; settings_ keeps the number as it
  // came.
  const WatermarkType type =
      texts.GetInt32(Key::kType) == 0 ? WatermarkType::kSingle : WatermarkType::kTiled;
  single_button_->SetChecked(type == WatermarkType::kSingle);
  multi_button_->SetChecked(type == WatermarkType::kTiled);
  ShowStyle(type);

  confirm_button_->SetEnabled(!pay_tips_shown_);
  if (texts.GetBool(Key::kMultiTooltipShown)) {
    multi_button_->SetToolTip(texts.GetWStr(Key::kMultiTooltip));
  }
  pay_icon_shown_ = texts.GetBool(Key::kPayIconShown);
  pay_hover_text_ = texts.GetStr(Key::kPayHoverText);
  pay_icon_->SetHidden(!pay_icon_shown_);
}

// Adds to the skin's height, not the current one, so repeated calls do not pile up. With a base
// height of 400, the switch row and no tall tips, scale 1.5 gives (400 + 40) * 1.5 = 660 device
// pixels.
void WaterMarkView::AdjustWindowSize() {
  int extra = 0;
  if (open_switch_shown_) {
    open_switch_->SetHidden(false);
    extra = kSwitchRowHeight;
  }
  if (pay_tips_shown_) {
    // The pay text may just have been changed or unhidden, so the layout is brought up to date
    // before its height is read.
    window_->UpdateLayout();
    const int height = HeightOf(pay_text_);
    if (height > kPayTextRoom) {
      // Text 75 high adds the margins of the frame and of the text, plus 15. Text of 60 or less
      // adds nothing, not even the margins.
      extra += VerticalMargins(pay_frame_) + VerticalMargins(pay_text_) + height - kPayTextRoom;
    }
  }
  if (extra == 0) return;

  const float scale = Util::HV::DPI::GetDPIScale();
  const CDPIScaleIgnoreHelper device_pixels;
  window_->SetSize(hv::dpi::Scaled(SIZE{base_size_.cx, base_size_.cy + extra}, scale));
}

void WaterMarkView::OnStyleClicked(WatermarkType type) {
  // Should unchecking the other button in SelectStyle lead back here, the nested call returns at
  // once and leaves the stored type alone.
  if (busy_) return;
  busy_ = true;
  const bool checked = StyleButton(type)->IsChecked();
  // Stored before SelectStyle, which sends the type to the model from settings_.
  settings_.Set(kSettingType, type);
  if (checked) SelectStyle(type);
  busy_ = false;
}

void WaterMarkView::SelectStyle(WatermarkType type) {
  const WatermarkType other =
      type == WatermarkType::kSingle ? WatermarkType::kTiled : WatermarkType::kSingle;
  // The two styles are separate check buttons, so checking one has to clear the other by hand.
  StyleButton(other)->SetChecked(false);
  ShowStyle(type);
  SendAction(Action::kChooseStyle, settings_[kSettingType]);
}

void WaterMarkView::ShowStyle(WatermarkType type) {
  const wchar_t* picture = type == WatermarkType::kSingle ? kSinglePicture : kMultiPicture;
  preview_->SetBackground(hv::MakeImageDrawing(MakePlatformResPath(picture), hv::ImageMode::kFit));
  Find<IHVStatic>(L"upImageStatic")->SetText(util::Utf8ToUtf16(CaptionOf(type)));
}

void WaterMarkView::OnSwitchChanged() {
  const bool checked = open_switch_->IsChecked();
  SendAction(Action::kSwitch, checked);
  // A hidden switch still reports to the model, but leaves settings_ and the style buttons
  // unchanged.
  if (open_switch_->IsHidden()) return;
  settings_.Set(kSettingOn, checked ? 1 : 0);
  single_button_->SetEnabled(checked);
  multi_button_->SetEnabled(checked);
}

// Sends what settings_ holds rather than the state of the buttons, and does not close the window
// itself.
void WaterMarkView::Confirm() {
  SendAction(Action::kConfirm, Variant::Object({{Key::kConfirmedOn, settings_[kSettingOn]},
                                                {Key::kConfirmedType, settings_[kSettingType]}}));
}

hv::Ref<IHVCheckButton> WaterMarkView::StyleButton(WatermarkType type) const {
  return type == WatermarkType::kSingle ? single_button_ : multi_button_;
}

const std::string& WaterMarkView::CaptionOf(WatermarkType type) const {
  return type == WatermarkType::kSingle ? single_caption_ : multi_caption_;
}
