/*
 * Shows the zoom status bar with its title, tips and ratio menu as the model's properties ask, and
 * reports hovering, clicks and choices back as actions. A click on the ratio button does not open
 * the menu directly: it sends kOpenMenu, and OpenMenu builds the menu when kMenu arrives with the
 * entries. The bar's visibility and the tips wait in members for a 100 ms timer, whose callback
 * reads the latest value. menu_open_ and zoom_menu_ track the menu, and while it is open the hover
 * actions are held back.
 */
#include "ui/inmeeting/zoom/screen_zoom_status_bar_view.h"

#include "contract/screen_zoom.h"
#include "hv/dpi.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

using namespace contract::screen_zoom;
using hv::MessageId;

constexpr wchar_t kMenuSkin[] = L"platformxtml:ScreenZoomStatusBar.xml|ScreenZoomMenu";
constexpr wchar_t kChoiceSkin[] = L"platformxtml:ScreenZoomStatusBar.xml|ScreenZoomMenuItemData";
constexpr wchar_t kHeaderSkin[] = L"platformxtml:ScreenZoomStatusBar.xml|ScreenZoomMenuItemHeader";
constexpr wchar_t kSeparatorSkin[] =
    L"platformxtml:ScreenZoomStatusBar.xml|ScreenZoomMenuItemSplit";
constexpr wchar_t kHeaderIcon[] = L"res:app\\conf_Wnd\\screen_zoom_icon.png";
constexpr wchar_t kDisabledCheck[] = L"res:app\\conf_Wnd\\gray_check.png";
constexpr wchar_t kRatioButton[] = L"StatusBarRatioOption";

constexpr int kCoalesceMs = 100;
constexpr int kMenuMinWidth = 80;

}  // namespace

// Top and bottom pass through unchanged. With the audio icon shown and the ratio button hidden the
// sides are 4 and 12; the other way round they are 8 and 8.
hv::Insets ScreenZoomTitleMargin(hv::Insets current, bool audio_shown, bool ratio_hidden) {
  current.left = audio_shown ? 4 : 8;
  current.right = ratio_hidden ? 12 : 8;
  return current;
}

ScreenZoomStatusBarView::~ScreenZoomStatusBarView() { ORVANE_LOG(Trace) << LogPrefix(); }

// ---- Life ---------------------------------------------------------------------------------------

hv::Ref<IHVFrame> ScreenZoomStatusBarView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  bar_frame_ = LoadSkin(L"platformxtml:ScreenZoomStatusBar.xml|StatusBarFrame", host);
  ratio_button_ = Find<IHVButton>(kRatioButton);
  return bar_frame_;
}

void ScreenZoomStatusBarView::OnActivate() {
  OnClick(ratio_button_, [this] {
    ORVANE_LOG(Trace) << LogPrefix() << "[UI Click] ratio";
    SendDoAction(Action::kOpenMenu);
  });
  messages_.AddListener(bar_frame_, &ScreenZoomStatusBarView::OnBarMessage);
}

void ScreenZoomStatusBarView::OnDeactivate() {
  // The timers' callbacks touch the bar's frames, so neither may fire once the view is inactive.
  // CloseMenu then takes down an open menu without a word to the model.
  visibility_timer_.Stop();
  tips_timer_.Stop();
  pending_tips_.clear();
  CloseMenu();
}

// ---- Properties ---------------------------------------------------------------------------------

void ScreenZoomStatusBarView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kIcons, &ScreenZoomStatusBarView::OnIcons);
  Subscribe(model, Property::kBarShown, &ScreenZoomStatusBarView::OnBarShown);
  Subscribe(model, Property::kTitle, &ScreenZoomStatusBarView::OnTitle);
  Subscribe(model, Property::kRatioShown, &ScreenZoomStatusBarView::OnRatioShown);
  Subscribe(model, Property::kMenu, &ScreenZoomStatusBarView::OpenMenu);
  Subscribe(model, Property::kTips, &ScreenZoomStatusBarView::OnTips);
  Subscribe(model, Property::kCloseMenu, &ScreenZoomStatusBarView::CloseMenu);
}

void ScreenZoomStatusBarView::OnIcons(const Variant& icons) {
  // Both flags are kept because LayOutTitle needs them again when only the title changes.
  audio_shown_ = icons.GetBool(kAudioShown);
  ratio_hidden_ = icons.GetBool(kRatioHidden);
  hv::helper::SetChildHidden(bar_frame_, L"StatusBarAudio", !audio_shown_);
  hv::helper::SetChildHidden(bar_frame_, kRatioButton, ratio_hidden_);
  LayOutTitle();
}

void ScreenZoomStatusBarView::OnBarShown(const Variant& shown) {
  ORVANE_LOG(Trace) << LogPrefix() << "shown: " << shown;
  // Only the wish is stored here; ApplyBarShown reads it when the timer fires. A hide followed by
  // a show within 100 ms thus ends as shown, and the menu and tips stay up.
  bar_shown_ = shown.AsBool();
  visibility_timer_.StartOnce(kCoalesceMs, [this] { ApplyBarShown(); });
}

void ScreenZoomStatusBarView::OnTitle(const Variant& title) {
  const hv::Ref<IHVStatic> text = Find<IHVStatic>(L"StatusBarTitle");
  text->SetText(title.GetWStr(kTitleText));
  // The new text may need another width, so the bar is laid out again.
  LayOutTitle();
  text->SetToolTip(title.GetBool(kHasToolTip) ? title.GetWStr(kTitleToolTip) : L"");
}

void ScreenZoomStatusBarView::OnRatioShown(const Variant& shown) {
  hv::helper::SetChildHidden(bar_frame_, kRatioButton, !shown.AsBool());
  LayOutTitle();
}

void ScreenZoomStatusBarView::OnTips(const Variant& tips) {
  // Only a value that asks for tips starts the timer; taking a bubble down is left to
  // ApplyBarShown.
  if (!tips.GetBool(kTipsShown)) return;
  pending_tips_ = tips.GetWStr(kTipsText);
  tips_timer_.StartOnce(kCoalesceMs, [this] { ShowPendingTips(); });
}

// ---- The bar ------------------------------------------------------------------------------------

void ScreenZoomStatusBarView::LayOutTitle() {
  const hv::Ref<IHVFrame> title = Find(L"StatusBarTitle");
  if (!title) return;
  title->SetMargin(ScreenZoomTitleMargin(title->GetMargin(), audio_shown_, ratio_hidden_));
  Find(L"StatusBarPanelCenter")->UpdateLayout();
  bar_frame_->UpdateLayout();
  bar_frame_->Invalidate();
}

void ScreenZoomStatusBarView::ApplyBarShown() {
  bar_frame_->SetHidden(!bar_shown_);
  // A shown bar needs just a fresh layout. A hidden one takes its tips and menu down with it,
  // since both are anchored to its ratio button.
  if (bar_shown_) return LayOutTitle();
  // The flag limits this to a bubble that this view has put up, and clears itself so that it is
  // hidden once.
  if (std::exchange(tips_shown_, false)) HideTipsBubble();
  CloseMenu();
}

void ScreenZoomStatusBarView::ShowPendingTips() {
  ShowTipsBubble(pending_tips_, ratio_button_,
                 {.up = true, .only_in_foreground = true, .activate = true});
  tips_shown_ = true;
}

// The model hears where the pointer is only while the menu is closed.
void ScreenZoomStatusBarView::OnBarMessage(hv::Message& message) {
  if (message.id == MessageId::kPointerEnter) {
    // hovered_ makes repeated enters count once. It is kept up to date even while the menu is
    // open, so the first message after closing is compared with the true state; an enter or leave
    // in between is not sent later.
    if (!hovered_ && !menu_open_) SendDoAction(Action::kPointerEntered);
    hovered_ = true;
  } else if (message.id == MessageId::kPointerLeave) {
    if (hovered_ && !menu_open_) SendDoAction(Action::kPointerLeft);
    hovered_ = false;
  }
}

// ---- The menu -----------------------------------------------------------------------------------

void ScreenZoomStatusBarView::OpenMenu(const Variant& entries) {
  // An earlier menu goes first, so that zoom_menu_ never stands for two.
  CloseMenu();
  zoom_menu_ = CreateHVMenuByXtml(kMenuSkin, ratio_button_);
  if (!zoom_menu_) return;
  zoom_menu_->SetMinSize({kMenuMinWidth, 0});
  On(zoom_menu_, hv::event::kMenuClosed, &ScreenZoomStatusBarView::OnMenuClosed);
  for (const Variant& entry : entries.AsArray()) AddMenuEntry(zoom_menu_, entry);

  RECT anchor = {};
  {
    const CDPIScaleIgnoreHelper device_pixels;
    anchor = FindChildFrame(bar_frame_, kRatioButton)->GetScreenRect();
    // Moves the anchor by the menu's border, so that its content rather than its edge lines up
    // with the button: a button at x = 500 and a left border of 6 give 494.
    OffsetRect(&anchor, -zoom_menu_->GetBorderInsets().left, 0);
  }
  // Set before the popup, so that pointer messages arriving while it opens are not reported as
  // hovering.
  menu_open_ = true;
  zoom_menu_->PopupAt(ratio_button_, anchor, hv::MenuPlacement::kBelow);
}

void ScreenZoomStatusBarView::AddMenuEntry(IHVMenu* menu, const Variant& entry) {
  if (!entry.GetBool(kEntryPresent)) return;
  const auto type = entry.GetEnum<EntryType>(kEntryType);
  const bool enabled = entry.GetBool(kEntryEnabled);
  hv::Ref<IHVMenuItem> item;
  switch (type) {
    case EntryType::kChoice:
      item = CreateHVMenuItemByXtml(kChoiceSkin, menu);
      On(item, hv::event::kMenuItemChosen, [this](IZRData* data) {
        const int id = data ? data->GetInt(L"name") : 0;
        SendDoAction(Action::kChoose, Variant::Object({{kChosenId, id}}));
      });
      item->SetChecked(entry.GetBool(kEntryChecked));
      // A choice can be current and yet unavailable; it then keeps its check mark, with a picture
      // of its own.
      if (item->IsChecked() && !enabled) item->SetCheckImage(kDisabledCheck);
      if (!enabled) item->SetToolTip(entry.GetWStr(kEntryDisabledTip));
      break;
    case EntryType::kHeader:
      item = CreateHVMenuItemByXtml(kHeaderSkin, menu);
      // A header swallows the pointer's messages, so that it is neither hovered nor chosen.
      messages_.AddPreListener(item, [](hv::Message& message) {
        if (!hv::IsPointerMessage(message.id)) return;
        message.handled = true;
        message.result = 0;
      });
      item->SetIcon(kHeaderIcon);
      break;
    case EntryType::kSeparator:
      // A separator carries no text, name or data, so it leaves before the part that the other two
      // types share.
      CreateHVMenuItemByXtml(kSeparatorSkin, menu);
      return;
    default:
      // An entry of another type is left out, and the rest of the menu is still built.
      return;
  }
  if (!item) return;
  item->SetEnabled(enabled);
  item->SetText(entry.GetWStr(kEntryText));
  item->SetName(std::to_wstring(entry.GetInt32(kEntryId)));
  const auto data = Util::Data::CreateZRData();
  data->SetInt(L"id", entry.GetInt32(kEntryId));
  item->SetData(data);
}

// Runs when the menu closes other than through CloseMenu, which removes this handler first. The
// model is told last, when the members already say that no menu is up, so it can ask for a new one
// at once.
void ScreenZoomStatusBarView::OnMenuClosed() {
  menu_open_ = false;
  zoom_menu_.Reset();
  SendDoAction(Action::kMenuClosed);
}

void ScreenZoomStatusBarView::CloseMenu() {
  // Does nothing without an open menu, so OpenMenu, ApplyBarShown and OnDeactivate call it without
  // a check.
  if (!menu_open_ || !zoom_menu_) return;
  // Both members are cleared before Close, so a nested call finds no menu and returns. The local
  // reference keeps the menu alive until Close is done.
  menu_open_ = false;
  const hv::Ref<IHVMenu> menu = std::exchange(zoom_menu_, nullptr);
  // Closing it here is no news to the model.
  events_.RemoveEventHandler(menu, hv::event::kMenuClosed);
  menu->Close(0);
}
