/*
 * Builds the live window from its skin and connects it to the model in both directions. BuildFrame
 * loads the window and attaches the picker and the push targets to it; SubscribeProperties then
 * routes the model's values to setters, which ignore a value of the wrong type or one that comes
 * without a window. Clicks go back to the model through SendAction. The check button of the
 * meeting's own target depends on two values that arrive separately, so both handlers end in
 * UpdateOwnTargetEnabled. OnDeactivate must release the window before the view is destroyed.
 */
#include "ui/inmeeting/view/live/meeting_live_view.h"

#include <utility>

#include "contract/pages.h"
#include "hv/events.h"
#include "pages/controller_manager.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

using namespace contract::live;

constexpr wchar_t kSkin[] = L"platformxtml:MeetingLiveWnd.xml|MeetingLiveWnd";
// The two page heights are those of the window's body; OnShowCustomConfig adds frame_height_ to
// get the height of the whole window.
constexpr int kLivePageHeight = 630;
constexpr int kFormHeight = 530;
constexpr SIZE kOwnTargetWithLink = {436, 66};
constexpr SIZE kOwnTargetWithoutLink = {436, 42};

// The fixed texts of kTexts that go to statics, buttons and check buttons as they are.
enum class Kind { kStatic, kButton, kCheck };
// `key` finds the text in the model's value, `element` the control in the skin, and `kind` the
// setter that OnUiUpdate calls for it.
struct FixedText {
  const char* key;
  const wchar_t* element;
  Kind kind;
};
// An entry whose kind does not fit its element would go through the wrong setter, so the two must
// change together.
constexpr FixedText kFixedTexts[] = {
    {kPreviewTitle, L"MeetingLiveModel", Kind::kStatic},
    {kAdvanceSettingTitle, L"AdvancedSettingBtn", Kind::kButton},
    {kLiveName, L"MeetingLiveName", Kind::kStatic},
    {kAgreementTip, L"AgreementTips", Kind::kStatic},
    {kAgreementContent, L"Agreement", Kind::kButton},
    {kTitle, L"MeetingLiveTitle", Kind::kStatic},
    {kRefreshTitle, L"RefreshMember", Kind::kButton},
    {kLiveCheckText, L"MeetingLiveCheckBtn", Kind::kCheck},
    {kDefaultLiveTitle, L"DefaultLiveTitle", Kind::kStatic},
    {kCustomLiveTitle, L"CustomLiveTitle", Kind::kStatic},
    {kCustomAddText, L"CustomLiveAddBtn", Kind::kButton},
    {kFormTitle, L"CustomConfigTitle", Kind::kStatic},
    {kFormBack, L"Back", Kind::kButton},
    {kFormNameTitle, L"CustomConfigNameTitle", Kind::kStatic},
    {kFormPushUrlTitle, L"CustomConfigPushUrlTitle", Kind::kStatic},
    {kFormPushSecretTitle, L"CustomConfigPushSecretTitle", Kind::kStatic},
    {kFormPlayUrlTitle, L"CustomConfigPlayUrlTitle", Kind::kStatic},
    {kFormSave, L"CustomConfigSave", Kind::kButton},
    {kFormDelete, L"CustomConfigDel", Kind::kButton},
};

// The buttons that only send their action.
constexpr std::pair<const wchar_t*, Action> kActionButtons[] = {
    {L"AdvancedSettingBtn", Action::kAdvancedSettings},
    {L"ConfirmButton", Action::kConfirm},
    {L"StartLiveRed", Action::kStartOrStop},
    {L"StartLiveBlue", Action::kStartOrStop},
    {L"Agreement", Action::kAgreement},
    {L"RefreshMember", Action::kRefreshMembers},
    {L"MeetingLiveCheckBtn", Action::kToggleOwnTarget},
};

// The value is written out whole, which is why the handler of kTargetForm takes the push secret
// out beforehand.
template <class Value>
void LogValue(const char* handler, const Value& value) {
  ORVANE_LOG(Trace) << handler << " [meeting_live]" << value;
}

}  // namespace

// Both helpers report through the same SendAction. Their callbacks hold `this`, which stays valid
// because the helpers are members of the view.
MeetingLiveView::MeetingLiveView()
    : picker_(this,
              [this](Action action, const Variant& argument) { SendAction(action, argument); }),
      targets_(this,
               [this](Action action, const Variant& argument) { SendAction(action, argument); }) {}

MeetingLiveView::~MeetingLiveView() {
  // OnDeactivate resets window_, so a window that is still held here means the view is going away
  // without having been deactivated.
  if (window_) ORVANE_LOG(Error) << "meeting_live_view_frame_ is not nullptr.";
}

void MeetingLiveView::Show() {
  if (!window_) return;
  window_->Show(SW_SHOW);
  hv::helper::CenterWindow(window_);
}

hv::Ref<IHVFrame> MeetingLiveView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  // A second call gives back the existing window, so the skin is not loaded again and the helpers
  // are not attached twice.
  if (window_) return window_.Get();
  const Variant meeting = QueryPage(contract::page::kInMeeting, contract::query::kWindow);
  // The meeting window becomes the owner if the in-meeting page answers with a pointer; otherwise
  // the view's parent frame does.
  IHVElement* const owner = meeting.IsPointer() ? static_cast<IHVElement*>(meeting.AsPtr<IHVWin>())
                                                : parent_frame().Get();
  window_ = LoadSkin<IHVStandardWin>(kSkin, owner);
  if (!window_) return nullptr;
  // An owned window has no taskbar button by default; WS_EX_APPWINDOW gives it one.
  window_->ModifyExStyle(0, WS_EX_APPWINDOW);
  // The skin has to load at the height of the live page for this to hold. If the window loads 662
  // high, the frame adds 662 - 630 = 32.
  frame_height_ = window_->GetHeight() - kLivePageHeight;
  // The lists are bound before the model's values arrive, so that those fill them.
  picker_.Attach(window_);
  targets_.Attach(window_);
  // The window opens with the keyboard on its first control.
  FindChildFrame(window_, L"AdvancedSettingBtn")->SetFocus();
  return window_.Get();
}

void MeetingLiveView::SubscribeProperties(Model* model) {
  if (!model) return;
  // Wraps a setter so that it runs only for a string and while there is a window. The setter is
  // captured by value, because the wrapper is kept by the subscription after this method returns.
  const auto when_string = [this](auto set) {
    return [this, set](const Variant& value) {
      if (value.IsString() && window_) set(value);
    };
  };
  const auto when_bool = [this](auto set) {
    return [this, set](const Variant& value) {
      if (value.IsBool() && window_) set(value.AsBool());
    };
  };
  // The names are copied into a vector, since the array behind an initializer_list ends with the
  // call that made it, while the returned handler runs later.
  const auto set_enabled = [this](std::initializer_list<const wchar_t*> names) {
    return [this, names = std::vector(names)](bool enabled) {
      for (const wchar_t* name : names) FindChildFrame(window_, name)->SetEnabled(enabled);
    };
  };
  const auto set_text = [this](std::initializer_list<const wchar_t*> names) {
    return [this, names = std::vector(names)](const Variant& text) {
      for (const wchar_t* name : names) FindChild<IHVStatic>(window_, name)->SetText(text.AsWStr());
    };
  };

  Subscribe(model, Property::kTexts, &MeetingLiveView::OnUiUpdate);
  Subscribe(model, Property::kMembers, [this](const Variant& members) {
    if (!window_ || members.IsNull()) return;
    LogValue("OnUserListUpdate", members);
    picker_.SetMembers(members);
  });
  // The red and the blue button are two looks of one control, so both get the title and the
  // enabled state, whichever of them OnStartStyle shows.
  Subscribe(model, Property::kStartTitle,
            when_string(set_text({L"StartLiveRed", L"StartLiveBlue"})));
  Subscribe(model, Property::kCopyEnabled, when_bool(set_enabled({L"MeetingLiveUrlCopyBtn"})));
  Subscribe(model, Property::kLiveLink, when_string(set_text({L"MeetingLiveUrl"})));
  Subscribe(model, Property::kStartEnabled,
            when_bool(set_enabled({L"StartLiveRed", L"StartLiveBlue"})));
  Subscribe(model, Property::kPreview, [this](const Variant& slots) {
    if (!window_ || !slots.IsArray()) return;
    LogValue("OnUpdateLayoutPreview", slots);
    picker_.SetPreview(slots);
  });
  Subscribe(model, Property::kConfirmTitle, when_string(set_text({L"ConfirmButton"})));
  Subscribe(model, Property::kConfirmEnabled, when_bool(set_enabled({L"ConfirmButton"})));
  Subscribe(model, Property::kStartLoading, &MeetingLiveView::OnStartLoading);
  Subscribe(model, Property::kConfirmVisible, when_bool([this](bool visible) {
              FindChildFrame(window_, L"ConfirmButton")->SetHidden(!visible);
            }));
  Subscribe(model, Property::kMemberTips, when_string(set_text({L"MeetingLiveMember"})));
  Subscribe(model, Property::kStartStyle, &MeetingLiveView::OnStartStyle);
  Subscribe(model, Property::kConfirmLoading, when_bool([this](bool loading) {
              // The lookup goes through the button first, because the start buttons have a child
              // named WaitingFrame as well.
              FindChildFrame(FindChildFrame(window_, L"ConfirmButton"), L"WaitingFrame")
                  ->SetHidden(!loading);
            }));
  Subscribe(model, Property::kWindowTitle, when_string([this](const Variant& title) {
              // The title goes to two places: the window itself, and the static that the skin
              // draws as its heading.
              window_->SetTitle(title.AsWStr());
              SetChildStaticText(window_, L"WindowTitle", title.AsStr());
            }));
  Subscribe(model, Property::kTargetForm, [this](const Variant& form) {
    if (!window_ || form.IsNull()) return;
    Variant logged = form;
    // The secret is removed from `logged`, which goes to the log; SetForm gets `form`, whose
    // secret fills its edit.
    logged.Remove(kPushSecret);
    LogValue("OnUpdateCustomConfigUI", logged);
    targets_.SetForm(form);
  });
  Subscribe(model, Property::kShowTargetForm, &MeetingLiveView::OnShowCustomConfig);
  Subscribe(model, Property::kTargets, [this](const Variant& targets) {
    if (!window_ || targets.IsNull()) return;
    LogValue("OnUpdateCustomUI", targets);
    targets_.SetTargets(targets);
  });
  Subscribe(model, Property::kOwnTarget, &MeetingLiveView::OnDefaultLiveUpdate);
  Subscribe(model, Property::kCustomPushAvailable, &MeetingLiveView::OnCustomLiveEnable);
}

void MeetingLiveView::OnActivate() {
  for (const auto& [name, action] : kActionButtons) {
    // Both start buttons send kStartOrStop, so the view does not decide which of the two is meant.
    OnClick(FindChildFrame(window_, name), [this, action] { SendAction(action); });
  }
  OnClick(FindChildFrame(window_, L"MeetingLiveUrlCopyBtn"), &MeetingLiveView::CopyLiveLink);
}

void MeetingLiveView::OnDeactivate() {
  // The helpers let go of their listeners and list adapters while the window is still held;
  // window_ goes last.
  picker_.Detach();
  targets_.Detach();
  window_.Reset();
}

// ---- From the model ---------------------------------------------------------------------------

void MeetingLiveView::OnUiUpdate(const Variant& texts) {
  if (!window_ || texts.IsNull()) return;
  LogValue("OnUiUpdate", texts);
  for (const auto& [key, element, kind] : kFixedTexts) {
    // An entry matches exactly one of the three kinds, so one setter runs for it.
    if (kind == Kind::kStatic) SetChildStaticTextFromVariant(window_, texts, element, key);
    if (kind == Kind::kButton) SetChildButtonTextFromVariant(window_, texts, element, key);
    if (kind == Kind::kCheck) SetChildCheckButtonTextFromVariant(window_, texts, element, key);
  }
  targets_.SetTexts(texts);
  picker_.SetSelectTips(texts[kSelectMemberTips]);
  // The button's label comes from the same key through kFixedTexts, so the tooltip repeats it in
  // full.
  FindChildFrame(window_, L"Agreement")->SetToolTip(texts.GetWStr(kAgreementContent));
}

void MeetingLiveView::OnStartStyle(const Variant& style) {
  if (!window_ || !style.IsInteger()) return;
  LogValue("OnOperatorLiveBtnStyle", style);
  const auto chosen = style.AsEnum<StartStyle>();
  const bool known = chosen == StartStyle::kBlue || chosen == StartStyle::kRed;
  // At most one button shows: kRed hides the blue one and shows the red one, and a value that is
  // neither style hides both.
  FindChildFrame(window_, L"StartLiveBlue")->SetHidden(!known || chosen != StartStyle::kBlue);
  FindChildFrame(window_, L"StartLiveRed")->SetHidden(!known || chosen != StartStyle::kRed);
}

void MeetingLiveView::OnStartLoading(const Variant& loading) {
  if (!window_ || !loading.IsBool()) return;
  LogValue("OnOperatorLiveBtnLoading", loading);
  // Stored before UpdateOwnTargetEnabled runs, which reads it.
  start_loading_ = loading.AsBool();
  for (const wchar_t* name : {L"StartLiveRed", L"StartLiveBlue"}) {
    FindChildFrame(FindChildFrame(window_, name), L"WaitingFrame")->SetHidden(!start_loading_);
  }
  UpdateOwnTargetEnabled();
}

void MeetingLiveView::OnShowCustomConfig(const Variant& shown) {
  if (!window_ || !shown.IsBool()) return;
  const bool form = shown.AsBool();
  FindChildFrame(window_, L"CustomConfigStatck")->SetHidden(!form);
  FindChildFrame(window_, L"LiveStatck")->SetHidden(form);
  // With a frame of 32, the form makes the window 530 + 32 = 562 high, and the live page brings it
  // back to 630 + 32 = 662.
  window_->SetHeight((form ? kFormHeight : kLivePageHeight) + frame_height_);
}

// Sets the state of the meeting's own target but not its link text, which arrives separately
// through kLiveLink.
void MeetingLiveView::OnDefaultLiveUpdate(const Variant& target) {
  if (!window_ || target.IsNull()) return;
  FindChildCheckButton(window_, L"MeetingLiveCheckBtn")->SetChecked(target.GetBool(kIsChecked));
  const bool link_hidden = target.GetBool(kIsPlayUrlHidden);
  FindChildFrame(window_, L"MeetingLiveShareFrame")->SetHidden(link_hidden);
  const hv::Ref<IHVStatic> status = FindChildStatic(window_, L"MeetingLiveStatus");
  status->SetHidden(!target.GetBool(kStatusVisible));
  status->SetText(target.GetWStr(kStatusText));
  FindChildFrame(window_, L"MeetingLiveStack")
      ->SetSize(link_hidden ? kOwnTargetWithoutLink : kOwnTargetWithLink);
}

void MeetingLiveView::OnCustomLiveEnable(const Variant& available) {
  if (!window_ || !available.IsBool()) return;
  // SetAvailable must come first, because UpdateOwnTargetEnabled reads the flag back through
  // available().
  targets_.SetAvailable(available.AsBool());
  UpdateOwnTargetEnabled();
}

// ---- From the user ----------------------------------------------------------------------------

void MeetingLiveView::CopyLiveLink() {
  // The link is taken from the static, so what gets copied is the text that kLiveLink last put on
  // show.
  hv::helper::CopyTextToClipboard(FindChildStatic(window_, L"MeetingLiveUrl")->GetText());
  SendAction(Action::kCopied, false);
}

// The meeting's own target can be switched off only beside one of the host's, and not while
// a start or a stop is on its way.
void MeetingLiveView::UpdateOwnTargetEnabled() {
  // For example, an available list while a start is loading gives true && !true, so the button
  // stays disabled until the loading ends.
  FindChildFrame(window_, L"MeetingLiveCheckBtn")
      ->SetEnabled(targets_.available() && !start_loading_);
}
