/*
 * Shows the switches and the personal meeting id that its model supplies, and sends the user's
 * changes back as actions. Subscriptions fill the controls; a click flips one check button and
 * sends the state of all switches. The menu on the personal id reports its choices through
 * OnMenuItem. A repeating timer watches the foreground window and asks for the page to be closed
 * when that window is foreign, so a new window of the page has to be known to IsPartOfThePage.
 */
#include "ui/main/home/quick_meeting_setting_view.h"

#include "contract/pages.h"
#include "hv/dpi.h"
#include "pages/controller_manager.h"
#include "uikit/helper/hv_helper_func.h"

using namespace contract::quick_meeting_setting;
namespace page = contract::page;

namespace {

struct Switch {
  const wchar_t* button;
  const wchar_t* check;
  const char* state_key;
  const char* text_key;
};

constexpr Switch kSwitches[] = {
    {L"PmiSwitchBtn", L"PmiCheckBtn", kUsePersonalId, kPersonalIdText},
    {L"VideoSwitchBtn", L"VideoCheckBtn", kVideoOn, kVideoText},
    {L"InternalMeetingBtn", L"InternalMeetingCheckBtn", kInternal, kInternalText},
};

}  // namespace

void QuickMeetingSettingView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kOpenPage, &QuickMeetingSettingView::OnOpenPage);
  Subscribe(model, Property::kPersonalMeeting, &QuickMeetingSettingView::OnPersonalMeetingChanged);
  Subscribe(model, Property::kTexts, &QuickMeetingSettingView::OnTextsChanged);
  Subscribe(model, Property::kSwitches, &QuickMeetingSettingView::OnSwitchesChanged);
}

hv::Ref<IHVFrame> QuickMeetingSettingView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(L"platformxtml:QuickMeetingSettingView.xml|QuickMeetingSettingViewWnd", host);
  menu_ = std::make_unique<QuickMeetingSettingMenu>(Find(L"PmiBtn"), [this](Action entry) {
    // The action may end in the controller dropping this view; the reference keeps it until
    // OnMenuItem returns.
    const auto alive = shared_from_this();
    OnMenuItem(entry);
  });
  return root_frame();
}

void QuickMeetingSettingView::OnActivate() {
  constexpr int kFocusIntervalMs = 100;
  focus_watch_.StartRepeating(kFocusIntervalMs, [this] { OnFocusTimer(); });
  BindTip(L"PmiSwitchBtn", L"PmiIcon", kPersonalIdTip);
  BindTip(L"InternalMeetingBtn", L"InternalMeetingIcon", kInternalTip);
  // Capturing item by reference is valid after the loop, as kSwitches has static storage.
  for (const Switch& item : kSwitches) OnClick(item.button, [this, &item] { Flip(item.check); });
}

void QuickMeetingSettingView::OnDeactivate() { focus_watch_.Stop(); }

// GetMenuWindow, OnTextsChanged and IsPartOfThePage allow for a null menu_, as it is before
// BuildFrame and after this.
void QuickMeetingSettingView::OnDispose() { menu_.reset(); }

void QuickMeetingSettingView::Show(const Variant& params) {
  SendAction(Action::kShowing);
  namespace menu = contract::menu_page;
  if (params.Has(menu::kX) && params.Has(menu::kY)) {
    SetPosition(params.GetInt32(menu::kX), params.GetInt32(menu::kY));
  }
  window()->Show(SW_SHOW);
  window()->BringToTop();
}

IHVWin* QuickMeetingSettingView::GetMenuWindow() const {
  return menu_ ? menu_->GetPopupWindow().Get() : nullptr;
}

void QuickMeetingSettingView::SetPosition(int x, int y) {
  constexpr POINT kOffset = {11, 10};
  // The width read below must be that of the current content.
  window()->UpdateLayout();
  const CDPIScaleIgnoreHelper device_pixels;
  const POINT offset = Util::HV::DPI::Scale(kOffset);
  // Centres the window on x, then shifts it, and leaves the top shadow out: at scale 1, the point
  // (500, 80), a width of 300 and a top inset of 12 give (500 - 150 + 11, 80 + 10 - 12) = (361,
  // 78).
  window()->SetPosition(
      {x - window()->GetWidth() / 2 + offset.x, y + offset.y - window()->GetBorderInsets().top});
}

void QuickMeetingSettingView::OnOpenPage(const Variant& request) {
  if (request.GetStr(kSchemeUrl) != page::kInMeeting) return;
  const Variant& details = request[kAppendParam];
  // The nickname lies apart from the meeting, in the self info; the target page gets both in one
  // object.
  CallPage(page::kInMeeting, contract::command::kShow,
           Variant(details[kMeetingItem])
               .Set(kNickname, details[kSelfInfo].GetStr(kNickname))
               .Set(contract::param::kFromWhere, page::kMain));
}

void QuickMeetingSettingView::OnPersonalMeetingChanged(const Variant& meeting) {
  if (meeting.IsNull()) return;
  // Kept for OnMenuItem, which copies it to the clipboard.
  personal_id_ = meeting.GetWStr(kPersonalId);
  Find<IHVStatic>(L"PmiText")->SetText(personal_id_);
  if (meeting.GetInt32(kCodeType) != kLimitedCodeType) return;
  Find<IHVStatic>(L"limitText")->SetText(meeting.GetWStr(kLimitText));
  Find(L"limitFrame")->SetHidden(false);
}

void QuickMeetingSettingView::OnTextsChanged(const Variant& texts) {
  if (texts.IsNull() || !menu_) return;
  // Kept because the tips look up their text only when they are shown.
  texts_ = texts;
  for (const Switch& item : kSwitches) {
    Find<IHVCheckButton>(item.check)->SetText(texts.GetWStr(item.text_key));
  }
  // The window's height follows its content.
  Find(L"InternalMeetingPanel")->SetHidden(!texts.GetBool(kInternalShown));
  menu_->UpdateTexts(texts);
}

void QuickMeetingSettingView::OnSwitchesChanged(const Variant& switches) {
  if (switches.IsNull()) return;
  for (const Switch& item : kSwitches) SetCheckState(item.check, switches.GetBool(item.state_key));
}

bool QuickMeetingSettingView::GetCheckState(std::wstring_view check) {
  return Find<IHVCheckButton>(check)->IsChecked();
}

void QuickMeetingSettingView::SetCheckState(std::wstring_view check, bool checked) {
  Find<IHVCheckButton>(check)->SetChecked(checked);
}

void QuickMeetingSettingView::Flip(std::wstring_view check) {
  SetCheckState(check, !GetCheckState(check));
  auto states = Variant::Object();
  // Sends the whole set, read back from the buttons: with only the video on, flipping the first
  // switch sends true, true, false.
  for (const Switch& item : kSwitches) states.Set(item.state_key, GetCheckState(item.check));
  SendAction(Action::kSetSwitches, states);
}

void QuickMeetingSettingView::BindTip(std::wstring_view row, std::wstring_view icon,
                                      const char* text_key) {
  // Bound to the row, not the icon, so that a move from the icon to the rest of the row hides the
  // tip.
  const auto follow = [this, anchor = Find(icon), text_key](hv::Message& message) {
    const RECT rect = hv::helper::GetFrameScreenRect(anchor, root_frame());
    if (!PtInRect(&rect, message.point)) return HideTips();
    if (!tip_shown_) ShowTips(texts_.GetWStr(text_key), anchor);
  };
  messages_.AddMessageHandler(Find(row), hv::MessageId::kPointerMove, follow);
  // The keyboard on the row reads the tip that the pointer finds on its icon.
  On(Find(row), hv::event::kFocusChanged, [this, anchor = Find(icon), text_key](IZRData* data) {
    if (!data->GetInt(L"bFocus")) return HideTips();
    if (!tip_shown_) ShowTips(texts_.GetWStr(text_key), anchor);
  });
}

void QuickMeetingSettingView::ShowTips(const std::wstring& text, IHVFrame* anchor) {
  // Above the icon, pointing down at it.
  ShowTipsBubble(text, anchor, {.up = false});
  tip_shown_ = true;
}

void QuickMeetingSettingView::HideTips() {
  if (std::exchange(tip_shown_, false)) HideTipsBubble();
}

void QuickMeetingSettingView::OnMenuItem(Action entry) {
  // Hides the page without closing it; in this class only OnFocusTimer sends the close command.
  window()->Show(SW_HIDE);
  menu_->ShowPopup(SW_HIDE);
  if (entry == Action::kPersonalIdCopied) hv::helper::CopyTextToClipboard(personal_id_);
  SendAction(entry);
}

bool QuickMeetingSettingView::IsPartOfThePage(HWND foreground) {
  const HWND own = window()->GetHwnd();
  // The menu can become the foreground window when it takes the keyboard; without this test the
  // timer would then close the page.
  if (foreground == own || (menu_ && foreground == menu_->GetPopupWindowHandle())) return true;
  // The tip is a window that this one owns.
  return GetWindow(foreground, GW_OWNER) == own;
}

void QuickMeetingSettingView::OnFocusTimer() {
  // There is no foreground window during a switch.
  const HWND foreground = GetForegroundWindow();
  if (!foreground || IsPartOfThePage(foreground)) return;
  // The close command makes the controller drop its view, maybe during the call, so this reference
  // keeps the object alive to the end.
  const auto alive = shared_from_this();
  window()->Show(SW_HIDE);
  HideTips();
  CallPage(page::kQuickMeetingSetting, contract::command::kClose);
}
