/*
 * Applies the values of the toolbar's model to buttons that already exist: a handler finds them by
 * name under the host, top or root frame and sets their visibility, text, icon or tool tip. The
 * handlers are independent of one another, apart from OnShownButtons(), which ends by applying the
 * automatic width. What outlasts a call is the auto-width flag, the last list of enabled buttons
 * and the tool tips put aside while buttons are disabled.
 */
#include "ui/inmeeting/view/toolbar/toolbar_buttons.h"

#include "ui/inmeeting/meeting_picture.h"
#include "ui/inmeeting/view/toolbar/toolbar_look.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

namespace feature = contract::toolbar::feature;
using contract::toolbar::DisabledTipsKey;
using contract::toolbar::EnabledKey;
using contract::toolbar::kAutoWidth;
using contract::toolbar::kCameraOn;
using contract::toolbar::kEnabled;
using contract::toolbar::kLeaveButtonText;
using contract::toolbar::kLiveButtonText;
using contract::toolbar::kLiveOn;
using contract::toolbar::kLiveText;
using contract::toolbar::kLiveToolTip;
using contract::toolbar::kText;
using contract::toolbar::kTips;
using contract::toolbar::kVisible;
using contract::toolbar::ShownKey;
using hv::helper::SetChildHidden;
using toolbar_look::kClickSuffixes;
using toolbar_look::SetIcons;

// A button that the model can take away or disable. `key` is the middle of the lists' keys.
struct Feature {
  const char* key;
  std::wstring_view frame;
  // Falls back to `frame`, which must stay declared before it: {kSafety, L"safetyButton"} gives
  // both the same name. Chat names two, as its frame is hidden and disabled while the tool tip
  // goes to the button.
  std::wstring_view button = frame;
};

// The record button is not in this table, so OnShownButtons() handles it separately and
// OnEnabledButtons() leaves it alone. The names must be literals or live as long, since
// own_tool_tips_ keeps views of them as its keys.
constexpr Feature kFeatures[] = {
    {feature::kSafety, L"safetyButton"},
    {feature::kDocuments, L"documentButton"},
    {feature::kSettings, L"settingButton"},
    {feature::kMore, L"moreButton"},
    {feature::kLive, L"meetingLiveButton"},
    {feature::kEmoji, L"sendEmojiButton"},
    {feature::kChat, L"chatButtonFrame", L"chatButton"},
};

constexpr std::wstring_view kAutoWidthButtons[] = {
    L"micButton",    L"cameraButton",  L"screenButton",    L"safetyButton",   L"inviteButton",
    L"memberButton", L"chatButton",    L"sendEmojiButton", L"documentButton", L"meetingLiveButton",
    L"simButton",    L"settingButton", L"moreButton",      L"recordButton",
};
constexpr int kMinButtonWidth = 56;

}  // namespace

void ToolbarButtons::OnShownButtons(const Variant& list) {
  if (list.IsNull()) return;
  SetChildHidden(bar_.top, L"safetyButtonTop", !list.GetBool(ShownKey(feature::kSafety)));
  for (const Feature& feature : kFeatures) {
    SetChildHidden(bar_.host, feature.frame, !list.GetBool(ShownKey(feature.key)));
  }
  SetChildHidden(bar_.host, L"recordButton", !list.GetBool(ShownKey(feature::kRecord)));
  // Sticky: after a list with true, one with false or without the flag leaves auto_width_ true.
  auto_width_ |= list.GetBool(kAutoWidth);
  ApplyButtonAutoWidth();
}

void ToolbarButtons::ApplyButtonAutoWidth() {
  if (!auto_width_) return;
  for (const std::wstring_view name : kAutoWidthButtons) {
    const hv::Ref<IHVButton> button = bar_.Button(name);
    button->SetAutoSize(/*width=*/true, /*height=*/false);
    // Keeps a short text from shrinking the button below 56 in width.
    button->SetMinSize({kMinButtonWidth, 0});
  }
}

void ToolbarButtons::OnEnabledButtons(const Variant& list) {
  if (list.IsNull()) return;
  enable_list_ = list;
  for (const Feature& feature : kFeatures) {
    // A missing key counts as enabled, so a partial list also enables again what it does not
    // mention.
    const bool enabled = list.GetBool(EnabledKey(feature.key), /*fallback=*/true);
    hv::helper::SetChildEnabled(bar_.host, feature.frame, enabled);
    ExplainDisabling(feature.button, enabled, list.GetWStr(DisabledTipsKey(feature.key)));
  }
}

void ToolbarButtons::ExplainDisabling(std::wstring_view button, bool enabled,
                                      std::wstring_view reason) {
  const hv::Ref<IHVButton> element = bar_.Button(button);
  if (!enabled) {
    // try_emplace keeps the first entry, so a second disabling does not store the first reason as
    // the button's own tip. With the own tip A and then the reasons B and C, the map holds A
    // throughout while the button shows B, then C.
    own_tool_tips_.try_emplace(button, element->GetToolTip());
    element->SetToolTip(reason);
  } else if (const auto own = own_tool_tips_.extract(button)) {
    // extract() finds nothing for a button that was not disabled before, and its tip stays
    // untouched. Otherwise it removes the entry too, so that the next disabling saves the tip
    // afresh.
    element->SetToolTip(own.mapped());
  }
}

void ToolbarButtons::OnCamera(const Variant& camera) {
  const std::wstring text = camera.GetWStr(kText);
  // Goes between the picture's name and the pointer state: the normal icon ends in
  // Icon_Toolbar_View_Open_Normal.png with the camera on, and in Icon_Toolbar_View_Normal.png with
  // it off.
  const std::wstring state = camera.GetBool(kCameraOn) ? L"_Open" : L"";
  SetButtonState(bar_.Button(L"cameraButton"), text, L"Icon_Toolbar_View" + state);
  SetButtonState(bar_.TopButton(L"cameraButtonTop"), text, L"Icon_Toolbar_top_View" + state);
}

void ToolbarButtons::SetButtonState(const hv::Ref<IHVButton>& button, std::wstring_view text,
                                    const std::wstring& icon) {
  if (!button) {
    ORVANE_LOG(Error) << "button is nullptr.";
    return;
  }
  button->SetText(text);
  SetIcons(button, MeetingPicture(icon), kClickSuffixes);
}

void ToolbarButtons::OnMembersText(const Variant& text) {
  bar_.Button(L"memberButton")->SetText(text.AsWStr());
  bar_.TopButton(L"memberButtonTop")->SetText(text.AsWStr());
}

void ToolbarButtons::OnLocked(const Variant& locked) {
  const hv::Ref<IHVButton> bottom = bar_.Button(L"memberButton");
  const hv::Ref<IHVButton> top = bar_.TopButton(L"memberButtonTop");
  if (locked.AsBool()) {
    // The locked pictures have another folder and other endings than the unlocked ones, so path
    // and suffixes must change together.
    constexpr toolbar_look::Suffixes kSuffixes = {L"_default", L"_mouseover", L"_mousedown"};
    const std::wstring folder = MakePlatformResPath(L"res:app\\memberControl_Wnd\\");
    SetIcons(bottom, folder + L"toolbar_icon_member_lock", kSuffixes);
    SetIcons(top, folder + L"toolbar_top_icon_member_lock", kSuffixes);
  } else {
    SetIcons(bottom, MeetingPicture(L"Icon_Toolbar_Manage"), kClickSuffixes);
    SetIcons(top, MeetingPicture(L"Icon_Toolbar_top_Manage"), kClickSuffixes);
  }
}

void ToolbarButtons::OnLeaveText(const Variant& leave) {
  // Without a text the button keeps its present state; the arrival of a text is what reveals it.
  if (!leave.Has(kLeaveButtonText)) return;
  const hv::Ref<IHVButton> button = bar_.Button(L"leaveButton");
  button->SetText(leave.GetWStr(kLeaveButtonText));
  button->SetHidden(false);
}

void ToolbarButtons::OnInvite(const Variant& invite) {
  const hv::Ref<IHVButton> button = bar_.Button(L"inviteButton");
  button->SetEnabled(invite.GetBool(kEnabled));
  button->SetToolTip(invite.GetWStr(kTips));
}

void ToolbarButtons::OnLive(const Variant& live) {
  if (!live.IsObject()) return;
  const bool on_air = live.GetBool(kLiveOn);
  const hv::Ref<IHVButton> button = bar_.Button(L"meetingLiveButton");
  button->SetText(live.GetWStr(kLiveButtonText));
  SetIcons(button, MeetingPicture(on_air ? L"toolbar_icon_live_news" : L"toolbar_icon_live"),
           {L"_normal", L"_hover", L"_push"});

  SetChildStaticTextFromVariant(bar_.top, live, L"MeetingLiveStateTipsStatic", kLiveText);
  for (const wchar_t* name : {L"MeetingLiveStateIcon", L"MeetingLiveStateTipsStatic"}) {
    SetChildHidden(bar_.top, name, !on_air);
    hv::helper::SetChildToolTip(bar_.top, name, live.GetWStr(kLiveToolTip));
  }
}

void ToolbarButtons::OnInterpretationShown(const Variant& shown) {
  ORVANE_LOG(Trace) << shown;
  SetChildHidden(bar_.host, L"simButton", !shown.AsBool());
}

// Background, size and arrow change together, as the narrower button makes room for recordMoreBtn
// beside it.
void ToolbarButtons::OnRecordArrow(const Variant& with_arrow) {
  toolbar_look::SetSplitButtonBackground(bar_.Button(L"recordButton"), with_arrow.AsBool());
  SetChildHidden(bar_.host, L"recordMoreBtn", !with_arrow.AsBool());
}

void ToolbarButtons::OnNewFeatureDot(const Variant& shown) {
  SetChildHidden(bar_.view.root_frame(), L"newFeatureRedDot", !shown.AsBool());
}

void ToolbarButtons::OnNewImage(const Variant& shown) {
  SetChildHidden(bar_.view.root_frame(), L"newImage", !shown.AsBool());
}

void ToolbarButtons::OnLimitFreeBadge(const Variant& badge) {
  toolbar_look::SetLimitFreeBadge(bar_.view.root_frame(), badge.GetBool(kVisible), badge);
}
