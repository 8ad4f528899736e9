/*
 * Joins the schedule form's subject, location, password, switches, pay tips and capacity card to
 * the model. Traffic runs both ways: SubscribeProperties routes model properties to handlers that
 * show, enable or fill elements, and OnActivate routes element events to handlers that write the
 * form's schedule_param or send an action. BuildFrame has to find the elements before OnActivate
 * attaches to them. Some handlers leave flags for others: the prefilled mark set by Prefill is
 * used up by the next non-empty subject change, and the three-way membership flag decides whether
 * Prefill and CompleteRequest touch the membership choice.
 */
#include "ui/schedule/form/options/schedule_options_section.h"

#include <regex>
#include <utility>

#include "basalt/i18n.h"
#include "contract/capacity_card.h"
#include "contract/pages.h"
#include "contract/schedule.h"
#include "hv/button.h"
#include "hv/dpi.h"
#include "hv/edit.h"
#include "hv/text.h"
#include "pages/controller_manager.h"
#include "ui/document/document_controller.h"
#include "ui/schedule/cards/capacity_card_view.h"
#include "ui/schedule/form/schedule_meeting_view.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::schedule_form;
using framework::Variant;
using Action = contract::schedule_form::Action;

namespace {

// The limit that OnLocationChanged hands to CutLocation. It is a weight, so it need not equal a
// number of characters.
constexpr size_t kLocationWeight = 36;
constexpr int kCapacityCardGap = 18;  // Between the capacity text and the picker.
constexpr int kPayTipsFrom = 1;       // The form, as the pay tips' link tells the model.
constexpr int kWaitingRoomSwitchId = 0;

constexpr hv::Color kPayTipsColor = 0xFF002F80;
constexpr hv::Color kLinkColor = 0xFF006FFF;
constexpr hv::Color kUnavailableColor = 0xFF5E6166;

// Frame styles for the edits, swapped as the focus comes and goes.
constexpr wchar_t kBorderNormal[] = L"frame-border-normal";
constexpr wchar_t kBorderFocus[] = L"frame-border-focus";
constexpr wchar_t kPasswordMasked[] = L"eye-blind-button";
constexpr wchar_t kPasswordShownStyle[] = L"eye-opened-button";
constexpr char kLimitFreeFallbackColor[] = "#ffffff";

// Only the 52 unaccented Latin letters pass. Digits, spaces, punctuation and accented letters do
// not, which GetSubjectLength turns into a double weight.
bool IsAsciiLetter(wchar_t unit) {
  return (unit >= L'A' && unit <= L'Z') || (unit >= L'a' && unit <= L'z');
}

// The first unit of a UTF-16 surrogate pair lies in this range. A text that ends on such a unit
// has lost half a character.
bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool CheckedOf(IZRData* data) { return data->GetBool(L"bChecked"); }

}  // namespace

size_t GetSubjectLength(std::wstring_view subject) {
  // Letters A to Z in either case weigh 1 and any other UTF-16 unit weighs 2, so "Team 1" weighs 4
  // + 2 + 2 = 8. A character stored as a surrogate pair has two units and weighs 4. The result is
  // 0 only for an empty subject, which OnSubjectChanged relies on.
  size_t weight = 0;
  for (const wchar_t unit : subject) weight += IsAsciiLetter(unit) ? 1 : 2;
  return weight;
}

std::wstring CutLocation(std::wstring_view location, size_t limit) {
  return util::app::CutTextByNonAsciiWidth(location, limit);
}

std::wstring CutDefaultSubject(std::wstring_view subject, size_t max_units) {
  // Zero means no limit. The test is by weight but the cut below is by units, so a subject that is
  // too heavy yet has no more than max_units units still comes back whole.
  if (max_units == 0 || util::WeightedLength(subject, 2) <= max_units) return std::wstring(subject);
  size_t units = std::min(max_units, subject.size());
  // Steps back when the cut would split a surrogate pair. With max_units 5 and a high surrogate as
  // the fifth unit, four units are kept.
  if (units < subject.size() && units > 0 && IsHighSurrogate(subject[units - 1])) --units;
  return std::wstring(subject.substr(0, units));
}

ScheduleOptionsSection::ScheduleOptionsSection(ScheduleMeetingView& form)
    : ScheduleFormSection(form) {}

ScheduleOptionsSection::~ScheduleOptionsSection() = default;

void ScheduleOptionsSection::SubscribeProperties(Model* model) {
  // Both helpers are gone when this method returns, while the subscriptions live on. The inner
  // lambda therefore copies the handler pointer instead of referring to the helper's parameter.
  const auto on = [this, model](Property property,
                                void (ScheduleOptionsSection::*handler)(const Variant&)) {
    form().SubscribeProperty(model, property,
                             [this, handler](const Variant& value) { (this->*handler)(value); });
  };
  // The lambda keeps a view of the name, not a copy, so pass only string literals or other text
  // that outlives the subscription.
  const auto show = [this, model](Property property, std::wstring_view name) {
    form().SubscribeProperty(model, property,
                             [this, name](const Variant& value) { ShowForBool(name, value); });
  };
  on(Property::kOpenDocuments, &ScheduleOptionsSection::OnOpenDocuments);
  on(Property::kDocumentOptions, &ScheduleOptionsSection::OnUpdateInternalMeetingSwitch);
  on(Property::kPrivateDocumentTitle, &ScheduleOptionsSection::OnPrivateDocumentTitle);
  // One property drives both the title and the radio group, so that neither is left on the form
  // without the other.
  form().SubscribeProperty(model, Property::kCalendarChoiceShown, [this](const Variant& shown) {
    ShowForBool(L"CalendarTitleStatic", shown);
    ShowForBool(L"calendarRadioGroup", shown);
  });
  show(Property::kLocationShown, L"LocationFrame");
  on(Property::kPayTips, &ScheduleOptionsSection::OnPayTipsUpdated);
  show(Property::kWatermarkShown, L"watermarkBtn");
  on(Property::kDefaultSubject, &ScheduleOptionsSection::OnDefaultSubject);
  show(Property::kLoginOnlyShown, L"loginUserOnlyBtn");
  on(Property::kLive, &ScheduleOptionsSection::OnMeetingLiveUpdated);
  on(Property::kLiveFaceRecognition, &ScheduleOptionsSection::OnFaceRecognitionUpdated);
  on(Property::kPrivateDocuments, &ScheduleOptionsSection::OnPrivateDoc);
  on(Property::kMembership, &ScheduleOptionsSection::OnMembership);
  on(Property::kVoteEntry, &ScheduleOptionsSection::OnVoteEntryUpdated);
  on(Property::kPasswordPattern, &ScheduleOptionsSection::OnPasswordPattern);
  form().SubscribeProperty(model, Property::kPasswordShown, [this](const Variant& shown) {
    ShowForBool(L"PasswordTitleStatic", shown);
    ShowForBool(L"PasswordFrame", shown);
  });
  form().SubscribeProperty(model, Property::kCapacityCardText, [this](const Variant& text) {
    SetChildButtonText(form().form_frame(), L"CapacityCardText", text.AsStr());
  });
  on(Property::kCapacityCardPopup, &ScheduleOptionsSection::OnShowCapacityCard);
  on(Property::kCapacityCardState, &ScheduleOptionsSection::OnCapacityCardState);
}

void ScheduleOptionsSection::BuildFrame() {
  subject_edit_ = form().FindElement<IHVEdit>(L"SubjectEdit");
  clear_subject_ = form().FindElement<IHVControl>(L"ClearSubject");
  location_edit_ = form().FindElement<IHVEdit>(L"LocationEdit");
  password_edit_ = form().FindElement<IHVEdit>(L"PasswordEdit");
  // Needs password_edit_, so it comes after the edit has been found. OnPasswordChanged later
  // filters through this note.
  password_note_.Attach(password_edit_, form().FindElement<IHVStatic>(L"PasswordNoteStatic"));
  BindPayTips();
}

// The bar is the text's grandparent, and holds the check and the close button.
void ScheduleOptionsSection::BindPayTips() {
  pay_tips_text_ = form().FindElement<IHVLinkStatic>(L"PayTipsStatic");
  // Both parents are needed. If either is absent the bar is not set here, which is why OnActivate
  // and OnPayTipsUpdated test the bar before they use it.
  if (pay_tips_text_ && pay_tips_text_->GetParent())
    pay_tips_bar_ = pay_tips_text_->GetParent()->GetParent();
}

void ScheduleOptionsSection::OnActivate() {
  ScheduleMeetingView& f = form();
  f.OnElementEvent(subject_edit_.Get(), hv::event::kTextChanged, [this] { OnSubjectChanged(); });
  // The subject has a focus handler of its own, because focus also governs its clear button and
  // the limit bubble. The location and password edits share the plain one below.
  f.OnElementEvent(subject_edit_.Get(), hv::event::kFocusChanged,
                   [this](IZRData* data) { OnSubjectFocusChanged(data); });
  f.OnElementEvent(clear_subject_.Get(), hv::event::kClick, [this] { ClearSubject(); });
  f.OnElementEvent(location_edit_.Get(), hv::event::kTextChanged, [this] { OnLocationChanged(); });
  f.OnElementEvent(password_edit_.Get(), hv::event::kTextChanged, [this] { OnPasswordChanged(); });
  for (IHVEdit* edit : {location_edit_.Get(), password_edit_.Get()}) {
    // The lambda holds the bare element pointer, so this handler must not outlive the edit.
    f.OnElementEvent(edit, hv::event::kFocusChanged, [edit](IZRData* data) {
      edit->SetStyle(data->GetBool(L"bFocus") ? kBorderFocus : kBorderNormal);
    });
  }
  f.OnElementEvent(L"PasswordButton", hv::event::kCheckChanged,
                   [this](IZRData* data) { SetNeedPassword(CheckedOf(data)); });
  f.OnElementEvent(L"PasswordVisibleButton", hv::event::kClick,
                   [this] { TogglePasswordVisible(); });
  f.OnElementEvent(L"watermarkBtn", hv::event::kCheckChanged, [this](IZRData* data) {
    form().SendAction(Action::kWatermarkSwitch, CheckedOf(data));
  });
  // The switch and the watermark type are read at the moment of the click, so the settings open
  // with what the form shows then.
  f.OnElementEvent(L"ScheduleWaterMarkBtn", hv::event::kClick, [this] {
    form().SendAction(Action::kWatermarkSettings,
                      Variant::Object({{kWatermark, form().GetFlagByCheckButton(L"watermarkBtn")},
                                       {kWatermarkType, static_cast<int>(form().watermark_type())},
                                       {kFromWhere, contract::page::kSchedule}}));
  });
  f.OnElementEvent(
      L"allowAutoEnterWaitingRoomBtn", hv::event::kCheckChanged, [this](IZRData* data) {
        form().SendAction(
            Action::kWaitingRoomSwitch,
            Variant::Object({{kSwitchId, kWaitingRoomSwitchId}, {kChecked, CheckedOf(data)}}));
      });
  f.OnElementEvent(L"InternalMeetingButton", hv::event::kCheckChanged, [this](IZRData* data) {
    form().SendAction(Action::kInternalMeetingSwitch, CheckedOf(data));
  });
  f.OnElementEvent(L"InternalMeetingTipBtn", hv::event::kPointerEnter,
                   [this] { ShowInternalMeetingTip(true); });
  f.OnElementEvent(L"InternalMeetingTipBtn", hv::event::kPointerLeave,
                   [this] { ShowInternalMeetingTip(false); });
  // The keyboard reads the tip where the pointer does.
  f.OnElementEvent(L"InternalMeetingTipBtn", hv::event::kFocusChanged,
                   [this](IZRData* data) { ShowInternalMeetingTip(data->GetInt(L"bFocus") != 0); });
  f.OnElementEvent(L"ScheduleDocumentBtn", hv::event::kClick,
                   [this] { OpenDocumentSetting(/*click_by_icon=*/false); });
  f.OnElementEvent(pay_tips_text_.Get(), hv::event::kLinkClick, [this] {
    form().SendAction(Action::kPayTipsLink, Variant::Object({{kFrom, kPayTipsFrom}}));
  });
  // The close button is looked up inside the bar, so without a bar there is nothing to attach to.
  if (pay_tips_bar_) {
    f.OnElementEvent(FindChildFrame(pay_tips_bar_, L"ClosePayTipsButton").Get(), hv::event::kClick,
                     [this] { ClosePayTips(); });
  }
}

void ScheduleOptionsSection::OnDeactivate() {
  // The bubble and the picker are shown apart from the form's own elements, so they are taken down
  // here explicitly.
  form().HideTipsBubble();
  DisposeCapacityCard();
}

void ScheduleOptionsSection::CompleteRequest(Variant& request) {
  // An open picker is closed before the request goes out, so that no card can be picked for a
  // request already made up.
  DisposeCapacityCard();
  // Without the three-way choice the radio buttons are hidden, and whatever the request already
  // holds under this key is left alone.
  if (three_way_membership_) request.Set(kLoginUsersOnly, form().membership_type());
}

// The subject that the form writes next is the meeting's, which shows no clear button. Who may
// join is the meeting's too, where the model offers the choice.
void ScheduleOptionsSection::Prefill(const Variant& meeting) {
  subject_prefilled_ = true;
  if (!three_way_membership_) return;
  form().CheckMembership(static_cast<int>(meeting.GetUint32(kLoginUsersOnly)));
}

// ---- Subject and location ---------------------------------------------------------------------

std::string ScheduleOptionsSection::StoredSubject() const {
  // The draft's subject is the last one accepted, which is what OnSubjectChanged puts back after a
  // refusal.
  return form().schedule_param().GetStr(kSubject);
}

// A subject over the limit is refused whole: the edit shows the last one accepted.
void ScheduleOptionsSection::OnSubjectChanged() {
  const std::wstring text = subject_edit_->GetText();
  const size_t weight = GetSubjectLength(text);
  if (weight == 0) {
    ShowClearSubject(false);
    // An emptied subject goes as empty, and the meeting takes the default subject: kept, the
    // subject that the user deleted would come back unseen.
    form().schedule_param().Set(kSubject, "");
    return;
  }
  // Reading the flag also clears it, so the exemption covers one change. The next edit by the user
  // is held to the limit and brings up the clear button.
  const bool prefilled = std::exchange(subject_prefilled_, false);
  if (!prefilled) ShowClearSubject(true);
  // The meeting's own subject, which the server took, stays whatever the limit says: refused, it
  // would leave the edit empty and the modification would clear the subject.
  if (prefilled || static_cast<int64_t>(weight) <= form().max_subject_length()) {
    form().schedule_param().Set(kSubject, util::Utf16ToUtf8(text));
    ShowSubjectLimit(false);
    return;
  }
  // With a limit of 10, "Standup" weighs 7 and is stored, while "Standup 12" weighs 7 + 2 + 2 + 2
  // = 13 and is replaced by the stored text. The bubble is shown after the text is put back: a
  // change event raised by that write would accept the stored text, if it is within the limit, and
  // hide a bubble shown earlier.
  subject_edit_->SetText(util::Utf8ToUtf16(StoredSubject()));
  ShowSubjectLimit(true);
}

// Where the user types, while a subject is refused for its length.
void ScheduleOptionsSection::ShowSubjectLimit(bool shown) {
  if (shown) {
    // Above the field, where it covers none of the form's others.
    form().ShowTipsBubble(ZRLoadString(L"IDS_SCHEDULE_SUBJECT_AT_LIMIT"), subject_edit_);
  } else if (subject_limit_shown_) {
    // The form's bubble is shared with the internal meeting tip. It is hidden from here only if
    // the limit message was the one put up, otherwise ordinary typing could close the other tip.
    form().HideTipsBubble();
  }
  subject_limit_shown_ = shown;
}

void ScheduleOptionsSection::OnSubjectFocusChanged(IZRData* data) {
  const bool focused = data->GetBool(L"bFocus");
  subject_edit_->SetStyle(focused ? kBorderFocus : kBorderNormal);
  // The message concerns typing in this field, so it goes when the focus leaves.
  if (!focused) ShowSubjectLimit(false);
  if (focused) {
    // A prefilled or default subject shows no clear button at first. It gets one here as soon as
    // the user enters the field.
    ShowClearSubject(!subject_edit_->GetText().empty());
    return;
  }
  // A press on the clear button takes the focus first; the button must stay for its click.
  if (!clear_subject_ || !clear_subject_->IsHovered()) ShowClearSubject(false);
}

void ScheduleOptionsSection::ShowClearSubject(bool shown) {
  if (clear_subject_) clear_subject_->SetHidden(!shown);
}

void ScheduleOptionsSection::ClearSubject() {
  subject_edit_->SetText(L"");
  // The draft is emptied before the action is sent. If the model answers with a default subject,
  // OnDefaultSubject can store it without this method wiping it afterwards.
  form().schedule_param().Set(kSubject, "");
  ShowClearSubject(false);
  form().SendAction(Action::kSubjectCleared);
}

// The model's subject is not held to the limit that typing is.
void ScheduleOptionsSection::OnDefaultSubject(const Variant& subject) {
  if (!subject_edit_ || !subject.IsString()) return;
  // A negative maximum is raised to 0 before the cast, since a negative number would become a huge
  // size_t. CutDefaultSubject then takes the 0 as no limit.
  const std::wstring text = CutDefaultSubject(
      subject.AsWStr(), static_cast<size_t>(std::max(subject_edit_->GetMaxLength(), 0)));
  // Stored first, so that the change handler keeps it whatever the limit says.
  form().schedule_param().Set(kSubject, util::Utf16ToUtf8(text));
  subject_edit_->SetText(text);
  // Comes after the text is set, because OnSubjectChanged shows the button for a subject that is
  // not prefilled.
  ShowClearSubject(false);
}

void ScheduleOptionsSection::OnLocationChanged() {
  const std::wstring text = location_edit_->GetText();
  const std::wstring cut = CutLocation(text, kLocationWeight);
  // Written back only when something was cut. A change event from this write finds a text that
  // already fits, so the handler does not keep calling itself.
  if (cut != text) location_edit_->SetText(cut);
  // Read from the edit again, so the draft holds what the field shows after the cut.
  form().schedule_param().Set(kLocation, util::Utf16ToUtf8(location_edit_->GetText()));
}

// ---- Password ---------------------------------------------------------------------------------

void ScheduleOptionsSection::SetNeedPassword(bool need) {
  // The edit is hidden but keeps its text. Unticking stores an empty password, and ticking again
  // stores the typed one without the user entering it anew.
  if (password_edit_) password_edit_->SetHidden(!need);
  if (!need) password_note_.Hide();
  form().schedule_param().Set(kNeedPassword, need);
  form().schedule_param().Set(kPassword, need && password_edit_
                                             ? util::Utf16ToUtf8(password_edit_->GetText())
                                             : std::string());
}

void ScheduleOptionsSection::OnPasswordPattern(const Variant& pattern) {
  const std::wstring text = pattern.GetWStr(kPattern);
  // Dropped first, so an empty or invalid new pattern leaves no filter at all and not the previous
  // one.
  password_pattern_.clear();
  if (text.empty()) return;
  try {
    // Compiled only as a test: the constructor throws on a bad pattern, and the next line is then
    // skipped. The text is what gets kept, because the note's Filter takes the pattern as a
    // string.
    std::wregex compiled(text);
    password_pattern_ = text;
  } catch (const std::regex_error& error) {
    // A pattern that does not compile filters nothing, as an empty one.
    ORVANE_LOG(Failure) << "the password pattern is invalid: " << error.what();
  }
}

void ScheduleOptionsSection::OnPasswordChanged() {
  // The draft takes the filtered text where there is a pattern, and the edit's own text otherwise.
  const std::wstring text = password_pattern_.empty() ? password_edit_->GetText()
                                                      : password_note_.Filter(password_pattern_);
  form().schedule_param().Set(kPassword, util::Utf16ToUtf8(text));
}

void ScheduleOptionsSection::TogglePasswordVisible() {
  if (!password_edit_) return;
  // This is the state to switch to, the opposite of the present one. A masked edit gives false, so
  // the text becomes readable and the button takes the opened-eye style.
  const bool masked = !password_edit_->IsPassword();
  password_edit_->SetPassword(masked);
  if (const auto button = form().FindElement(L"PasswordVisibleButton"))
    button->SetStyle(masked ? kPasswordMasked : kPasswordShownStyle);
}

// ---- Switches and entries ---------------------------------------------------------------------

void ScheduleOptionsSection::ShowForBool(std::wstring_view name, const Variant& shown) {
  // A value that is not a bool leaves the element as it is. Null therefore does not mean hidden.
  if (!shown.IsBool()) return;
  hv::helper::SetChildHidden(form().form_frame(), name, !shown.AsBool());
}

void ScheduleOptionsSection::OnMeetingLiveUpdated(const Variant& live) {
  if (!live.IsObject()) return;
  // Kept for OnFaceRecognitionUpdated, which must not bring up the face elements while the live
  // option is hidden.
  show_meeting_live_ = live.GetBool(kShowMeetingLive);
  IHVFrame* const root = form().form_frame();
  for (const wchar_t* name :
       {L"MeetingLiveBtn", L"MeetingLiveStatic", L"FaceRecpgnitionStatic", L"FaceRecpgnitiontBtn"})
    hv::helper::SetChildHidden(root, name, !show_meeting_live_);
  SetChildCheckButtonTextFromVariant(root, live, L"MeetingLiveBtn", kCheckboxTitle);
  form().SetCheckButtonChecked(L"MeetingLiveBtn", live.GetBool(kChecked));
  SetChildStaticTextFromVariant(root, live, L"MeetingLiveStatic", kTitle);
  SetChildStaticTextFromVariant(root, live, L"FaceRecpgnitionStatic", kIdentityVerifyTitle);
  SetChildButtonTextFromVariant(root, live, L"FaceRecpgnitiontBtn", kIdentityVerifyButton);
}

void ScheduleOptionsSection::OnFaceRecognitionUpdated(const Variant& face) {
  if (!face.IsObject()) return;
  // A missing key disables the live checkbox, whereas a missing kShowLiveFace below counts as
  // shown.
  hv::helper::SetChildEnabled(form().form_frame(), L"MeetingLiveBtn",
                              face.GetBool(kEnableLive, false));
  // The enabled state above is applied even while live is hidden, so it is right once live
  // appears. Only visibility waits for this flag.
  if (!show_meeting_live_) return;
  const bool shown = face.GetBool(kShowLiveFace, true);
  hv::helper::SetChildHidden(form().form_frame(), L"FaceRecpgnitionStatic", !shown);
  hv::helper::SetChildHidden(form().form_frame(), L"FaceRecpgnitiontBtn", !shown);
}

void ScheduleOptionsSection::OnMembership(const Variant& three_way) {
  if (!three_way.IsBool()) return;
  // Kept because Prefill and CompleteRequest read it later. Until it is true, neither touches the
  // membership choice.
  three_way_membership_ = three_way.AsBool();
  for (const wchar_t* name :
       {L"MeetingMemberStatic", L"allMemberRadioButton", L"EnterpriseRadioButton"})
    hv::helper::SetChildHidden(form().form_frame(), name, !three_way_membership_);
  // Hidden whichever value arrived. The checkbox can be shown again by a later kLoginOnlyShown.
  hv::helper::SetChildHidden(form().form_frame(), L"OnlyLoginRadioButton", true);
  hv::helper::SetChildHidden(form().form_frame(), L"loginUserOnlyBtn", true);
}

void ScheduleOptionsSection::ShowInternalMeetingTip(bool show) {
  const std::wstring& tip = form().internal_meeting_tip();
  // With no tip text the pointer and focus events leave the bubble alone, even on the way out, so
  // a subject limit message stays up.
  if (tip.empty()) return;
  if (!show) return form().HideTipsBubble();
  form().ShowTipsBubble(tip, form().FindElement(L"InternalMeetingTipBtn"), {.up = true});
}

void ScheduleOptionsSection::OnUpdateInternalMeetingSwitch(const Variant& options) {
  if (options.IsNull()) {
    ORVANE_LOG(Error) << "param is nullptr.";
    return;
  }
  // Both options count as allowed when the key is missing, so an object without them enables the
  // controls.
  const bool interpretation = options.GetBool(kEnableInterpretation, true);
  const bool documents = options.GetBool(kEnableDocuments, true);
  IHVFrame* const root = form().form_frame();
  hv::helper::SetChildEnabled(root, L"SimultaneousBtn", interpretation);
  hv::helper::SetChildEnabled(root, L"AddSimultaneousBtn", interpretation);
  hv::helper::SetChildEnabled(root, L"ScheduleDocumentBtn", documents);
  hv::helper::SetChildEnabled(root, L"DocumentUpdateBtn", documents);
  hv::helper::SetChildHidden(root, L"SimEnable", true);
  // A disabled box must not stay ticked: OpenDocumentSetting reads the tick of DocumentUpdateBtn
  // as the upload permission. Allowing the option again does not restore the tick.
  if (!interpretation) form().SetCheckButtonChecked(L"SimultaneousBtn", false);
  if (!documents) form().SetCheckButtonChecked(L"DocumentUpdateBtn", false);
  if (const auto button = form().FindElement<IHVButton>(L"ScheduleDocumentBtn"))
    button->SetTextColor(documents ? kLinkColor : kUnavailableColor);
}

void ScheduleOptionsSection::OnPrivateDoc(const Variant& shown) {
  if (shown.IsNull()) {
    ORVANE_LOG(Error) << "pData is nullptr.";
    return;
  }
  const bool hidden = !shown.AsBool();
  hv::helper::SetChildHidden(form().form_frame(), L"DocStackPanel", hidden);
  hv::helper::SetChildHidden(form().form_frame(), L"DocumentUpdateBtn", hidden);
}

void ScheduleOptionsSection::OpenDocumentSetting(bool click_by_icon) {
  // The tick is needed as well as the text, since SetNeedPassword hides the edit without emptying
  // it. Only this yes or no is sent, not the password.
  const bool has_password = form().GetFlagByCheckButton(L"PasswordButton") && password_edit_ &&
                            !password_edit_->GetText().empty();
  form().SendAction(
      Action::kDocumentSetting,
      Variant::Object({{kClickByIcon, click_by_icon},
                       {kUploadPermission, form().GetFlagByCheckButton(L"DocumentUpdateBtn")},
                       {kHasPassword, has_password}}));
}

// The list lies over the schedule window, which shows its modal cover until the list closes.
void ScheduleOptionsSection::OnOpenDocuments(const Variant& page) {
  if (!page.IsObject()) return;
  const auto view = DocumentController::GetInstance().OpenList(form().form_frame(), page);
  CallPage(contract::page::kSchedule, contract::schedule::kDoModal, Variant(true));
  // Ties the end of the cover to the closing of the list. The cover itself was raised by the call
  // above.
  if (view) view->SetEndScheduleModalOnClose();
}

void ScheduleOptionsSection::OnPrivateDocumentTitle(const Variant& title) {
  if (!title.IsObject()) return;
  IHVFrame* const root = form().form_frame();
  // A missing kVisible hides the panel. The texts below are filled in either way.
  hv::helper::SetChildHidden(root, L"StackPanelPrivateHead", !title.GetBool(kVisible));
  SetChildStaticTextFromVariant(root, title, L"StaticPrivateHead", kFillInText);
  SetChildStaticTextFromVariant(root, title, L"StaticPrivateHeadSendInvite", kSendInviteText);
}

void ScheduleOptionsSection::OnVoteEntryUpdated(const Variant& vote) {
  if (!vote.IsObject()) return;
  IHVFrame* const root = form().form_frame();
  const bool shown = vote.GetBool(kShowVoteEntry);
  hv::helper::SetChildHidden(root, L"VoteStatic", !shown);
  hv::helper::SetChildHidden(root, L"VoteInfoBtn", !shown);
  SetChildButtonTextFromVariant(root, vote, L"VoteInfoBtn", kVoteMessage);
  // The badge belongs to the entry, so its state is left alone while the entry is hidden.
  if (!shown) return;
  // The interpretation section has a badge of the same names.
  const auto entry = form().FindElement(L"VoteFrame");
  hv::helper::SetChildHidden(entry, L"limitFrame", !vote.GetBool(kShowLimitFreeIcon));
  SetChildStaticTextFromVariant(entry, vote, L"limitText", kLimitFreeTips);
  SetChildStaticTextColor(
      entry, L"limitText",
      util::app::ColorFromUtf8(vote.GetStr(kLimitFreeTipsColor), kLimitFreeFallbackColor));
}

void ScheduleOptionsSection::OnPayTipsUpdated(const Variant& tips) {
  if (!pay_tips_bar_ || !tips.IsObject()) return;
  // When hidden, the bar keeps its old texts. They are written afresh the next time it is shown.
  if (!tips.GetBool(kPayTipsVisibility)) {
    pay_tips_bar_->SetHidden(true);
    return;
  }
  pay_tips_bar_->SetHidden(false);
  pay_tips_text_->SetTextColor(kPayTipsColor);
  pay_tips_text_->SetText(tips.GetWStr(kDesc));
  // The range marks positions within the description, so it is set after the text it refers to.
  pay_tips_text_->SetLinkRange(tips.GetInt32(kDescClickRangeStart),
                               tips.GetInt32(kDescClickRangeEnd));
  // All three pointer states get the same colour, so the link looks the same under the pointer.
  for (const auto state :
       {hv::PointerState::kNormal, hv::PointerState::kHover, hv::PointerState::kPressed})
    pay_tips_text_->SetLinkColor(state, kLinkColor);
  FindChildCheckButton(pay_tips_bar_, L"PayTipsCheckButton")->SetText(tips.GetWStr(kNoMoreTips));
  // The new texts may differ in length from the old ones, so the bar is laid out again once all
  // are in place.
  pay_tips_bar_->UpdateLayout();
}

void ScheduleOptionsSection::ClosePayTips() {
  const auto check = FindChildCheckButton(pay_tips_bar_, L"PayTipsCheckButton");
  if (!check) return;
  // Tells the model whether "no more tips" was ticked. The bar is not hidden here: that happens in
  // OnPayTipsUpdated, when the model sends a visibility of false.
  form().SendAction(Action::kClosePayTips, check->IsChecked());
}

// ---- Capacity card ----------------------------------------------------------------------------

void ScheduleOptionsSection::OnCapacityCardState(const Variant& state) {
  const auto text = form().FindElement<IHVButton>(L"CapacityCardText");
  if (!text || !state.IsObject()) return;
  // The defaults differ by key. An empty object leaves the text enabled but hidden, with the
  // cancel and change buttons hidden too.
  const bool clickable = state.GetBool(kClickable, true);
  text->SetEnabled(clickable);
  text->SetTextColor(clickable ? kLinkColor : kUnavailableColor);
  // The tooltip explains why the text cannot be clicked, so a clickable one has its tooltip
  // cleared.
  text->SetToolTip(clickable ? std::wstring() : state.GetWStr(kHoverTips));
  text->SetHidden(!state.GetBool(kVisible, false));
  IHVFrame* const root = form().form_frame();
  hv::helper::SetChildHidden(root, L"CapacityCardBtnCancel", !state.GetBool(kCancellable, false));
  hv::helper::SetChildHidden(root, L"CapacityCardBtnChange", !state.GetBool(kReselectable, false));
}

// The picker opens beside the end of the capacity text, on its top line.
void ScheduleOptionsSection::OnShowCapacityCard(const Variant& cards) {
  const auto text = form().FindElement(L"CapacityCardText");
  if (!text || cards.IsNull()) return;
  // Measured afresh at each opening, because the window may have moved since the last one.
  const RECT anchor = hv::helper::GetFrameScreenRect(text, hv::helper::GetRootFrame(text));
  // The gap at the display's scale, as the text's rectangle is.
  const int x = anchor.right + hv::dpi::Scale(kCapacityCardGap);
  CapacityCardView& card = EnsureCapacityCardView();
  // The cards are handed over before Show, so the picker does not appear with the data of an
  // earlier opening.
  card.SetUiData(Variant::Object(
      {{contract::capacity_card::kFrom, contract::capacity_card::kFromScheduleMeeting},
       {contract::capacity_card::kCardData, cards}}));
  card.Show(true,
            Variant::Object({{contract::capacity_card::kDstPosX, x},
                             {contract::capacity_card::kDstPosY, static_cast<int>(anchor.top)}}));
}

// The picker disposes itself when the user confirms; a new one is made for the next time.
CapacityCardView& ScheduleOptionsSection::EnsureCapacityCardView() {
  // A picker without a frame has disposed itself, though its object is still held here. The old
  // object is released before the new one is made, while a picker that still has its frame is
  // reused.
  if (!capacity_card_view_.HasFrame()) {
    capacity_card_view_.Reset();
    capacity_card_view_ = MakeChildOf<CapacityCardView>(form(), contract::capacity_card::kModelId,
                                                        form().form_frame());
  }
  return *capacity_card_view_.get();
}

// The next OnShowCapacityCard makes a new picker, so closing it here does not prevent a later
// opening.
void ScheduleOptionsSection::DisposeCapacityCard() { capacity_card_view_.Reset(); }
