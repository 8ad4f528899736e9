/*
 * Carries the model's texts and values into the window's elements and turns the user's input into
 * actions for the model. Most settings wait in the controls until Save reads them together; the
 * waiting room and watermark switches are also reported as soon as the user flips them. BuildFrame
 * loads the window and the parts that later steps use, OnActivate connects the events, and the
 * property handlers fill in what the model sends. Because filling a control raises the same event
 * as a click, filling_switches_ and radio_guard_ tell the two apart. workplace_host_mode_ decides
 * whether appointed hosts go to the avatar strip or to the host search box.
 */
#include "ui/personal_meeting/personal_meeting_setting_view.h"

#include <windows.h>

#include <regex>

#include "contract/pages.h"
#include "contract/schedule_search.h"
#include "framework/variant.h"
#include "hv/drawing.h"
#include "hv/events.h"
#include "pages/controller_manager.h"
#include "ui/personal_meeting/personal_meeting_host_search_view.h"
#include "ui/schedule/lattix/lattix_picker.h"
#include "uikit/helper/edit_helper.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::personal_meeting_setting;
namespace search = contract::schedule_search;

constexpr wchar_t kSkin[] = L"platformxtml:PersonalMeetingSettingWnd.xml|PersonalMeetingSettingWnd";
constexpr wchar_t kLimitPicture[] = L"platformres:app\\conf_Wnd\\limit_icon.png";
constexpr wchar_t kPasswordEdit[] = L"PasswordEdit";
constexpr wchar_t kPasswordButton[] = L"PasswordButton";
constexpr wchar_t kWatermarkButton[] = L"watermarkBtn";
constexpr wchar_t kWatermarkTypeButton[] = L"ScheduleWaterMarkBtn";
// The quotes belong to the value. The mask has a fixed length, so a log line shows neither the
// password's length nor whether it was empty.
constexpr char kPasswordShownAs[] = "\"***\"";

struct Radio {
  const wchar_t* name;
  Membership membership;
};

// The order matters: OnTextsChanged uses the model's number both as an index into this table and
// as a Membership value, so rows and enumerators have to agree. Number 2, for instance, checks the
// third row's button.
constexpr Radio kRadios[] = {
    {L"allMemberRadioButton", Membership::kEverybody},
    {L"OnlyLoginRadioButton", Membership::kSignedIn},
    {L"EnterpriseRadioButton", Membership::kOrganisation},
};

// The element that shows a text of the model's, and its key.
struct TextTarget {
  const char* key;
  const wchar_t* element;
};

// An element may be a button or a check box as well as a label; OnTextsChanged reaches them all as
// IHVStatic and uses the result of Find at once, so each name has to exist in the skin.
constexpr TextTarget kTextTargets[] = {
    {kMainTitle, L"title"},
    {kPersonalMeetingIdTitle, L"PmiTitleStatic"},
    {kPasswordTitle, L"PasswordTitleStatic"},
    {kPasswordErrorText, L"PasswordErrorStatic"},
    {kSettingTitle, L"SettingsTitleStatic"},
    {kModifiedTipText, L"TipStatic"},
    {kMembershipLimitText, L"MeetingMemberStatic"},
    {kButtonApply, L"SaveButton"},
    {kPasswordText, kPasswordButton},
    {kWaitingRoomText, L"allowAutoEnterWaitingRoomBtn"},
    {kEnterBeforeHostText, L"allowEnterBeforeHost"},
    {kJoinMuteText, L"muteBtn"},
    {kWatermarkText, kWatermarkButton},
    {kWatermarkButtonText, kWatermarkTypeButton},
    {kMembershipAllText, L"allMemberRadioButton"},
    {kMembershipInternalText, L"EnterpriseRadioButton"},
};

// The switches that follow the model's values, by their key.
struct SwitchTarget {
  const char* key;
  const wchar_t* element;
};

// The password switch is not in this table because OnUiSwitchUpdated must also show or hide the
// edit along with it.
constexpr SwitchTarget kSwitchTargets[] = {
    {kJoinMuteSwitch, L"muteBtn"},
    {kWatermarkSwitch, kWatermarkButton},
    {kWaitingRoomSwitch, L"allowAutoEnterWaitingRoomBtn"},
    {kEnterBeforeHostSwitch, L"allowEnterBeforeHost"},
};

bool IsNavigationKey(WPARAM key) { return key == VK_UP || key == VK_DOWN || key == VK_RETURN; }

}  // namespace

// Every match is removed, not just the first: with the pattern "[^0-9]", the text "1a2b" becomes
// "12". The expression is compiled anew on each call, so a new pattern from the model takes effect
// with the next change of the text.
std::optional<std::wstring> FilterPasswordText(const std::wstring& text,
                                               const std::wstring& pattern) {
  // This is also the state before the model has sent a pattern: nothing is filtered.
  if (pattern.empty()) return text;
  try {
    return std::regex_replace(text, std::wregex(pattern, std::regex::ECMAScript), L"");
  } catch (const std::regex_error& error) {
    // std::wregex throws on a malformed pattern. The empty result lets the caller tell this from a
    // text that was filtered down to nothing, and leave what the user typed alone.
    ORVANE_LOG(Failure) << "the password pattern is no regular expression: " << error.what();
    return std::nullopt;
  }
}

// Only the value under kPassword is masked; the other keys are written as they are. Settings
// without that key are described unchanged, so no mask appears where there was no password.
std::string DescribeSettingsForLog(const framework::Variant& settings) {
  framework::Variant shown = settings;
  if (shown.Has(kPassword)) shown.Set(kPassword, kPasswordShownAs);
  return framework::VariantToString(shown);
}

PersonalMeetingSettingView::~PersonalMeetingSettingView() = default;

void PersonalMeetingSettingView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kMeeting, &PersonalMeetingSettingView::OnMeetingChanged);
  Subscribe(model, Property::kTexts, &PersonalMeetingSettingView::OnTextsChanged);
  Subscribe(model, Property::kSwitches, &PersonalMeetingSettingView::OnUiSwitchUpdated);
  BindShown(model, Property::kWatermarkShown, L"WatermarkRow");
  // A null value keeps the pattern that is already in use.
  Subscribe(model, Property::kPasswordPattern, [this](const Variant& value) {
    if (!value.IsNull()) password_pattern_ = value.GetWStr(kPattern);
  });
  BindShown(model, Property::kHostFrameShown, L"HostMemberFrame");
  // The mode is kept as well as shown, since OnAppointedHostsChanged and OnApplyButtonClick choose
  // their path by it.
  Subscribe(model, Property::kWorkplaceHostMode, [this](const Variant& on) {
    workplace_host_mode_ = on.AsBool();
    ShowElement(L"ExternalHostMemberFrame", workplace_host_mode_);
  });
  Subscribe(model, Property::kAppointedHosts, &PersonalMeetingSettingView::OnAppointedHostsChanged);
  Subscribe(model, Property::kHostTexts, &PersonalMeetingSettingView::OnHostTextsChanged);
  BindShown(model, Property::kWatermarkTypeShown, kWatermarkTypeButton);
}

hv::Ref<IHVFrame> PersonalMeetingSettingView::BuildFrame(IHVFrame* /*host*/,
                                                         const Variant& /*params*/) {
  // A repeated call returns the window that is already there, so the edit, the note and the host
  // box are set up once.
  if (view_wnd_) return view_wnd_.Get();
  view_wnd_ = LoadSkin<IHVStandardWin>(kSkin, nullptr);
  if (!view_wnd_) return nullptr;
  view_wnd_->Center();
  // WS_EX_APPWINDOW gives the window its own button on the task bar.
  view_wnd_->ModifyExStyle(0, WS_EX_APPWINDOW);
  password_edit_ = Find<IHVEdit>(kPasswordEdit);
  password_note_.Attach(password_edit_, Find<IHVStatic>(L"PasswordNoteStatic"));
  host_strip_.Create(Find(L"ExternalHostUserListFrame"), {});
  // Comes after the skin is loaded, as the host box is made with view_wnd_ as its parent.
  MakeHostSearch();
  return view_wnd_.Get();
}

void PersonalMeetingSettingView::OnActivate() {
  // The window does not tear itself down here; the page's controller is asked to close it.
  On(view_wnd_, hv::event::kWindowClosing,
     [] { CallPage(contract::page::kPersonalMeetingSetting, kCloseWindow); });
  OnClick(L"SaveButton", &PersonalMeetingSettingView::OnApplyButtonClick);
  OnClick(L"PmiCopy", &PersonalMeetingSettingView::OnCopyIdClick);
  OnClick(L"PmiChange", [this] { SendAction(Action::kChangeId); });
  On(kPasswordButton, hv::event::kCheckChanged,
     &PersonalMeetingSettingView::OnPasswordSwitchChanged);
  // Reported at once, unlike the mute and enter-before-host switches, which are read only on Save.
  // The guard drops the events that OnUiSwitchUpdated causes.
  On(L"allowAutoEnterWaitingRoomBtn", hv::event::kCheckChanged, [this] {
    if (filling_switches_) return;
    SendAction(Action::kSwitchChanged,
               Variant::Object({{kSwitchId, kWaitingRoomSwitchId},
                                {kChecked, IsChecked(L"allowAutoEnterWaitingRoomBtn")}}));
  });
  OnClick(L"PasswordVisibleButton", [this] {
    hv::helper::TogglePasswordShown(password_edit_, Find(L"PasswordVisibleButton"));
  });
  // Capturing the loop's reference is sound because it refers to an element of kRadios, which
  // lives as long as the program, and not to a local copy.
  for (const Radio& radio : kRadios) {
    On(radio.name, hv::event::kCheckChanged,
       [this, &radio] { OnMembershipRadioChanged(radio.membership); });
  }
  On(password_edit_, hv::event::kTextChanged, &PersonalMeetingSettingView::OnPasswordTextChanged);
  OnClick(kWatermarkTypeButton, &PersonalMeetingSettingView::OnWatermarkTypeClick);
  OnClick(L"HostExternalUserButton", &PersonalMeetingSettingView::OnHostUserButtonClick);
  OnClick(L"editHostExternalUserButton", [this] {
    SendAction(Action::kEditWorkplaceHosts,
               Variant::Object({{kUserType, search::UserType::kHost}}));
  });
  On(kWatermarkButton, hv::event::kCheckChanged, [this] {
    if (!filling_switches_) SendAction(Action::kWatermarkSwitch, IsChecked(kWatermarkButton));
  });
  messages_.AddMessageHandler(view_wnd_, hv::MessageId::kWindowMovedOrSized, [this] {
    if (host_search_) host_search_->ShowSuggestionPopup(false);
  });
  messages_.AddPreListener(view_wnd_, &PersonalMeetingSettingView::OnPreMessage);
}

// The host box is a view of its own and is disposed of before the reference is let go. The
// handlers that may still run afterwards test host_search_ first.
void PersonalMeetingSettingView::OnDispose() {
  if (host_search_) host_search_->Dispose();
  host_search_.reset();
}

// The box asks the directory as the user types; its edit gaining the keyboard is the room model's
// cue to refresh what the box offers.
void PersonalMeetingSettingView::MakeHostSearch() {
  // One box for the view's life, so the focus callback is set only once.
  if (host_search_) return;
  host_search_ = MakeChild<PersonalMeetingHostSearchView>(search::kModelId, view_wnd_.Get());
  host_search_->OpenSelectContact();
  // The weak reference is tested before `this` is used, so a focus change that arrives after the
  // view has gone does nothing.
  host_search_->SetFocusCallback([weak = weak_from_this(), this](bool focused) {
    if (focused && !weak.expired()) SendAction(Action::kHostSearchFocused);
  });
}

void PersonalMeetingSettingView::ShowWnd(bool show, const Variant& params) {
  if (!view_wnd_) {
    ORVANE_LOG(Error) << "view_wnd_ is nullptr.";
    return;
  }
  view_wnd_->Show(show ? SW_SHOW : SW_HIDE);
  // Without the key, the type that was set earlier stays and goes out with the next Save.
  if (params.Has(kWatermarkType))
    watermark_type_ = static_cast<int>(params.GetUint32(kWatermarkType));
  // The restore is posted, so it is handled from the message queue after this call, and brings a
  // minimised window back to its normal size.
  PostMessageW(view_wnd_->GetHwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
  if (show) view_wnd_->BringToTop();
}

// Gathers the values from the controls and the fields and sends them as one object. The
// membership, the meeting id and the watermark type come from fields; the switches and the
// password are read from the controls at this moment.
void PersonalMeetingSettingView::OnApplyButtonClick() {
  const std::wstring password = password_edit_ ? password_edit_->GetText() : std::wstring();
  const bool password_on = IsChecked(kPasswordButton);
  // kLoginUsersOnly carries the Membership number, not a yes or no. With the password switch off
  // an empty password is sent, whatever the hidden edit holds: "1234" in the edit and the switch
  // off gives "".
  const auto settings = Variant::Object({
      {kLoginUsersOnly, static_cast<int>(membership_)},
      {kPersonalMeetingId, personal_meeting_id_},
      {kPasswordSwitch, password_on},
      {kPassword, password_on ? util::Utf16ToUtf8(password) : std::string()},
      {kWatermarkSwitch, IsChecked(kWatermarkButton)},
      {kWatermarkType, watermark_type_},
      {kJoinMuteSwitch, IsChecked(L"muteBtn")},
      {kWaitingRoomSwitch, IsChecked(L"allowAutoEnterWaitingRoomBtn")},
      {kEnterBeforeHostSwitch, IsChecked(L"allowEnterBeforeHost")},
  });
  // The host box's list goes out before Save, so the model has the hosts when it hears the
  // settings. In workplace mode there is nothing to send here, as picks and edits were reported
  // when they were made.
  if (!workplace_host_mode_ && host_search_) {
    SendAction(Action::kHostList,
               Variant::Object({{search::kMemberList, host_search_->GetMemberList()},
                                {kSelectMemberType, kHostMemberType},
                                {kSelectMemberMode, kInternalSearchMode}}));
  }
  ORVANE_LOG(Trace) << "before save " << DescribeSettingsForLog(settings);
  SendAction(Action::kSave, settings);
}

// Runs for the model's changes as well as the user's, but sends nothing. Switching off clears the
// edit, so switching on again starts with an empty password and puts the keyboard in the edit.
void PersonalMeetingSettingView::OnPasswordSwitchChanged() {
  if (!password_edit_) return;
  const bool on = IsChecked(kPasswordButton);
  ShowPasswordEdit(on);
  if (!on) {
    password_edit_->SetText(L"");
    return;
  }
  if (!password_prompt_.empty()) password_edit_->SetPlaceholder(password_prompt_);
  password_edit_->SetFocus();
}

// The text is written back only when the pattern took something out of it, as the write raises
// this event again.
void PersonalMeetingSettingView::OnPasswordTextChanged() {
  if (!password_edit_) return;
  const std::wstring text = password_edit_->GetText();
  const std::optional<std::wstring> filtered = FilterPasswordText(text, password_pattern_);
  // The nested event ends here. For "12a" and "[^0-9]", the first pass writes "12"; the second
  // finds nothing to remove and returns. Each write shortens the text, so the repetition always
  // comes to an end.
  if (!filtered || *filtered == text) return;
  password_edit_->SetText(*filtered);
  password_note_.Refuse(hv::Refused::kCharacter, password_pattern_);
}

// A change of choice raises events for the button that is cleared as well as the one that is set.
// Only a button that is now checked counts, and the guard ignores the events that SetMembership
// raises while it updates the others.
void PersonalMeetingSettingView::OnMembershipRadioChanged(Membership membership) {
  if (radio_guard_) return;
  radio_guard_ = true;
  for (const Radio& radio : kRadios) {
    if (radio.membership == membership && IsChecked(radio.name)) SetMembership(membership);
  }
  radio_guard_ = false;
}

// Keeps the field and the buttons in step: Save sends membership_ and does not look at the
// buttons.
void PersonalMeetingSettingView::SetMembership(Membership membership) {
  membership_ = membership;
  for (const Radio& radio : kRadios) SetChecked(radio.name, radio.membership == membership);
}

// Hands over the state as it stands in this window, which may not have been saved yet.
void PersonalMeetingSettingView::OnWatermarkTypeClick() {
  SendAction(Action::kWatermarkPage,
             Variant::Object({{kWatermark, IsChecked(kWatermarkButton)},
                              {kWatermarkType, watermark_type_},
                              {kFromWhere, contract::page::kPersonalMeetingSetting}}));
}

void PersonalMeetingSettingView::OnCopyIdClick() {
  // The id is kept in UTF-8 for the model and converted for the clipboard. If the clipboard
  // refuses it, the model is not told of a copy.
  if (!hv::helper::CopyTextToClipboard(util::Utf8ToUtf16(personal_meeting_id_))) return;
  SendAction(Action::kIdCopied);
}

// The picked hosts reach the strip only as the model answers with them.
void PersonalMeetingSettingView::OnHostUserButtonClick() {
  // The same signal as when the host box gains the keyboard, so the model hears of both ways of
  // choosing hosts alike.
  SendAction(Action::kHostSearchFocused);
  PickLattixContacts(
      weak_from_this(),
      {.session_failed = [this](int code) { SendAction(Action::kSessionFailed, code); },
       .pick_failed = [this](int64_t code) { SendAction(Action::kPickFailed, code); },
       .picked =
           [this](const Variant& contacts, int64_t /*code*/) {
             // The mode tells the model that this list comes from the workplace picker; the list
             // that Save sends from the host box carries kInternalSearchMode instead.
             SendAction(Action::kHostList,
                        Variant::Object({{search::kMemberList, contacts},
                                         {kSelectMemberType, kHostMemberType},
                                         {kSelectMemberMode, kWorkplacePickMode}}));
           }});
}

void PersonalMeetingSettingView::OnWorkplaceHostsEdited(const Variant& list) {
  SendAction(Action::kWorkplaceHostList, Variant::Object({{kAppointedHostList, list}}));
}

void PersonalMeetingSettingView::UpdateExternalHostList(const Variant& hosts) {
  constexpr int kAvatarWidth = 32;
  constexpr int kRowHeight = 36;
  const Variant& list = hosts[kAppointedHostList];
  const int count = static_cast<int>(list.AsArray().size());
  // The mark for more hosts appears only when the strip cannot hold them all; with exactly
  // kMostHostAvatars hosts it stays hidden.
  ShowElement(L"HostHasMore", count > kMostHostAvatars);
  ShowElement(L"ExternalHostUserDetailFrame", count > 0);
  // The strip's frame is as wide as the avatars it holds: one host takes 32, and from
  // kMostHostAvatars on the width no longer grows. The strip itself still gets the whole list.
  FindChildFrame(root_frame(), L"ExternalHostUserListFrame")
      ->SetSize({std::min(count, kMostHostAvatars) * kAvatarWidth, kRowHeight});
  host_strip_.SetPeople(list);
}

// Sees key presses for the whole window. Up, Down and Return stop here wherever the keyboard is,
// while other keys and messages pass through untouched.
void PersonalMeetingSettingView::OnPreMessage(hv::Message& message) {
  if (message.id != hv::MessageId::kKeyDown || !IsNavigationKey(message.key)) return;
  // They belong to the host box's suggestions, and do nothing while those are closed.
  message.handled = true;
  if (!host_search_ || host_search_->IsSuggestionPopupHidden()) return;
  host_search_->HandleNavigationKey(static_cast<int>(message.key));
}

void PersonalMeetingSettingView::OnMeetingChanged(const Variant& meeting) {
  if (!view_wnd_ || meeting.IsNull()) return;
  // Kept beyond the label, since copying the id and saving both use this field.
  personal_meeting_id_ = meeting.GetStr(kPersonalMeetingId);
  // The write raises the edit's text event, so once the view is active a password from the model
  // goes through the same filter as a typed one.
  if (password_edit_) password_edit_->SetText(meeting.GetWStr(kPassword));
  Find<IHVStatic>(L"PmiStatic")->SetText(util::Utf8ToUtf16(personal_meeting_id_));
  const bool limited = meeting.GetInt32(kMeetingCodeType) == kLimitedCodeType;
  ShowElement(L"limitFrame", limited);
  // For an ordinary id the frame is hidden, so its picture and text need no update.
  if (!limited) return;
  Find<IHVImage>(L"limitImage")->SetImagePath(kLimitPicture);
  Find<IHVStatic>(L"limitText")->SetText(meeting.GetWStr(kBeautifulCodeTips));
}

void PersonalMeetingSettingView::OnTextsChanged(const Variant& texts) {
  if (!view_wnd_ || texts.IsNull()) return;
  for (const TextTarget& target : kTextTargets) {
    Find<IHVStatic>(target.element)->SetText(texts.GetWStr(target.key));
  }
  view_wnd_->SetTitle(texts.GetWStr(kMainTitle));
  // Kept because OnPasswordSwitchChanged sets it again when the password is switched on. An empty
  // prompt leaves the edit's present one in place.
  password_prompt_ = texts.GetWStr(kPasswordTip);
  if (password_edit_ && !password_prompt_.empty()) password_edit_->SetPlaceholder(password_prompt_);
  // The -1 stands for a missing type. Only 0, 1 and 2 pass the test below; otherwise the buttons
  // and membership_ stay as they are.
  const int membership = texts.GetInt32(kMembershipType, -1);
  if (membership >= 0 && membership < static_cast<int>(std::size(kRadios))) {
    SetChecked(kRadios[membership].name, true);
    membership_ = static_cast<Membership>(membership);
  }
  const bool limit_shown = texts.GetBool(kIsShowMembershipLimit);
  for (const wchar_t* name : {L"MeetingMemberStatic", L"MembershipRadioRow",
                              L"allMemberRadioButton", L"EnterpriseRadioButton"}) {
    ShowElement(name, limit_shown);
  }
  // Hidden whatever limit_shown says. The model can still set this membership through
  // OnUiSwitchUpdated, and Save then sends it although no visible button is checked.
  ShowElement(L"OnlyLoginRadioButton", false);
  const std::wstring change_title = texts.GetWStr(kChangeIdTitle);
  // Without a title the change button keeps its present state. This return ends the method, so
  // anything that does not depend on the title belongs above it.
  if (change_title.empty()) return;
  Find<IHVButton>(L"PmiChange")->SetText(change_title);
  ShowElement(L"PmiChange", true);
}

void PersonalMeetingSettingView::OnUiSwitchUpdated(const Variant& switches) {
  if (switches.IsNull()) return;
  ORVANE_LOG(Trace) << "OnUiSwitchUpdated " << DescribeSettingsForLog(switches);
  // The model's own values: the switches' events must not echo them back.
  filling_switches_ = true;
  const bool password_on = switches.GetBool(kPasswordSwitch);
  SetChecked(kPasswordButton, password_on);
  ShowPasswordEdit(password_on);
  watermark_type_ = switches.GetInt32(kScreenWaterType);
  // Everybody is the fallback when the model names no membership. The result replaces a choice
  // that OnTextsChanged may have made.
  const auto membership = switches.GetEnum<Membership>(kLoginUsersOnly, Membership::kEverybody);
  SetMembership(membership);
  for (const SwitchTarget& target : kSwitchTargets) {
    SetChecked(target.element, switches.GetBool(target.key));
  }
  // Lowered only after the last switch is set; a return added above this line would leave the
  // user's later clicks unreported.
  filling_switches_ = false;
  screen_watermark_supported_ = switches.GetBool(kScreenWaterTypeSupported);
  // Both conditions are needed: a watermark that is on but has no choice of type hides the button.
  // kWatermarkTypeShown drives the same button, so the later of the two updates decides.
  ShowElement(kWatermarkTypeButton,
              switches.GetBool(kWatermarkSwitch) && screen_watermark_supported_);
}

void PersonalMeetingSettingView::OnAppointedHostsChanged(const Variant& hosts) {
  if (hosts.IsNull()) return;
  // The list goes to whichever side is active as it arrives. A later change of mode shows or hides
  // the frame but does not pass the list on to the other side.
  if (workplace_host_mode_) return UpdateExternalHostList(hosts);
  if (!host_search_) return;
  host_search_->UpdateMemberList(
      Variant::Object({{search::kMemberList, hosts[kAppointedHostList]}}));
}

// Fills both the host box and the external host row, whichever mode is on, so a change of mode
// needs no new texts.
void PersonalMeetingSettingView::OnHostTextsChanged(const Variant& texts) {
  if (!view_wnd_ || texts.IsNull()) return;
  if (host_search_) {
    host_search_->SetMemberTitle(texts.GetStr(kInternalSearchHostTitle));
    host_search_->SetSearchPrompt(texts.GetStr(kHostMemberHint));
    host_search_->ShowSearchContactNewImage(texts.GetBool(kNewVisible));
    host_search_->SetToolTipText(texts.GetStr(kInfoText));
  }
  ShowElement(L"ExternalHostNew", texts.GetBool(kNewVisible));
  ShowElement(L"UnderLine", texts.GetBool(kInviteListVisibility));
  const bool over_limit = texts.GetBool(kInviteCountsOverLimit);
  ShowElement(L"ExternalHostMemberLimitErrorStatic", over_limit);
  Find<IHVStatic>(L"ExternalHostMemberLimitErrorStatic")
      ->SetText(texts.GetWStr(kInviteLimitCountText));
  // A missing key keeps the button's present text, where reading it regardless would replace the
  // text; the underline's colour below is treated the same way.
  if (texts.Has(kExternalInviteTitleTextHost)) {
    Find<IHVButton>(L"HostExternalUserButton")
        ->SetText(texts.GetWStr(kExternalInviteTitleTextHost));
  }
  if (texts.Has(kInviteUnderLineColor)) {
    hv::helper::SetBackgroundColor(Find(L"UnderLine"), texts.GetUint32(kInviteUnderLineColor));
  }
  Find(L"ExternalHostTooltipBtn")->SetToolTip(texts.GetWStr(kInfoText));
  Find<IHVStatic>(L"ExternalHostMemberTitleStatic")->SetText(texts.GetWStr(kTitleForExternalHost));
}

// The eye button stands in the edit's frame, and goes with it.
void PersonalMeetingSettingView::ShowPasswordEdit(bool shown) {
  ShowElement(L"PasswordFrame", shown);
}

// The element has to exist in the skin, as the result of the lookup is used without a test.
void PersonalMeetingSettingView::ShowElement(std::wstring_view name, bool shown) {
  FindChildFrame(root_frame(), name)->SetHidden(!shown);
}

bool PersonalMeetingSettingView::IsChecked(std::wstring_view check) const {
  return FindChild<IHVCheckButton>(root_frame(), check)->IsChecked();
}

// Raises the check event like a click does, so a caller that passes on the model's values needs a
// guard against reporting them back.
void PersonalMeetingSettingView::SetChecked(std::wstring_view check, bool checked) {
  FindChild<IHVCheckButton>(root_frame(), check)->SetChecked(checked);
}
