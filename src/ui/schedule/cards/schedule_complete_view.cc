/*
 * Fills the card that shows one meeting, as a full layout or as a compact card, and turns its
 * buttons into actions. OnViewEvent and Show pass what the window sends on to the model; the model
 * answers with states, which OnUpdate and OnError sort, and with properties that show, hide or
 * fill single elements. UpdateUI takes a new item into meeting_item_, which Join, Modify, Cancel
 * and OpenInvite read later, and refills the card. The elements belong to the host's frame and are
 * found by name, so BuildFrame has to find the card before the rest can work.
 */
#include "ui/schedule/cards/schedule_complete_view.h"

#include <utility>

#include "basalt/i18n.h"
#include "basalt/strings.h"
#include "contract/pages.h"
#include "contract/schedule.h"
#include "contract/schedule_search.h"
#include "hv/dpi.h"
#include "hv/events.h"
#include "pages/controller_manager.h"
#include "ui/document/document_controller.h"
#include "ui/document/document_view.h"
#include "ui/schedule/window/outlook_export.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/log.h"

using namespace contract::schedule_complete;
using framework::Variant;
namespace page = contract::page;
namespace command = contract::command;

namespace {

constexpr wchar_t kCardRoot[] = L"scheduleCompleteView";
constexpr wchar_t kDialInRowSkin[] = L"platformxtml:ScheduleComplete.xml|PstnNumberListItem";
constexpr wchar_t kInterpreterRowSkin[] =
    L"platformxtml:ScheduleComplete.xml|MeetingInfoViewSimListItem";
constexpr char kWhiteFallback[] = "#ffffff";
// Between one dial-in number and the next.
constexpr hv::Insets kDialInRowMargin{.left = 0, .top = 16, .right = 25, .bottom = 0};

// The buttons that go behind More when all three are offered, in the order in which they return.
constexpr const wchar_t* kCollapsibleButtons[] = {L"ModifyButton", L"PstnJoinButton",
                                                  L"CancelButton"};

struct Button {
  const wchar_t* name;
  const char* hidden_key;  // Null: its hidden state is the skin's.
  const char* text_key;
};

// The join button is not hidden from here: UpdateButtonPanel enables or disables it instead.
constexpr Button kButtons[] = {
    {L"ModifyButton", kModifyHidden, kModifyText},
    {L"CancelButton", kCancelHidden, kCancelText},
    {L"JoinButton", nullptr, kJoinText},
    {L"InviteButton", kInviteHidden, kInviteText},
    {L"PstnJoinButton", kJoinByPhoneHidden, kJoinByPhoneText},
};

// The text and the hidden state go to different elements: the text to the label, the hidden state
// to the frame.
struct CardModeButton {
  const wchar_t* label;
  const char* text_key;
  const wchar_t* frame;
  const char* hidden_key;
};

constexpr CardModeButton kCardModeButtons[] = {
    {L"CircularAddtoCalendarStatic", kAddToCalendarText, L"CircularAddtoCalendarFrame",
     kAddToCalendarHidden},
    {L"CircularModifyStatic", kModifyText, L"CircularModifyFrame", kCardModifyHidden},
    {L"CircularCancelStatic", kCardCancelText, L"CircularCancelFrame", kCardCancelHidden},
    {L"CircularDeleteStatic", kCardDeleteText, L"CircularDeleteFrame", kCardDeleteHidden},
};

constexpr StaticTextKey kStaticLabels[] = {
    {L"MeetingCodeTitleStatic", kLabelCode},
    {L"MeetingPasswordTitleStatic", kLabelPassword},
    {L"MeetingPstnPasswordTitleStatic", kLabelPstnPassword},
    {L"PstnPhoneNumberTitleStatic", kLabelPstn},
    {L"LocationTitleStatic", kLabelLocation},
    {L"MeetLiveStatic", kLabelLive},
    {L"DocumentTitleStatic", kLabelDocuments},
    {L"InviteMemberTitleStatic", kLabelMembers},
    {L"HostMemberTitleStatic", kLabelHosts},
    {L"MemberLimitTitleStatic", kLabelMemberLimit},
    {L"VoteTitleStatic", kLabelVote},
};

std::wstring PlatformText(std::wstring_view id) { return ZRLoadString(id); }

// An empty text gives the fallback, so a caller shows a placeholder and not a blank.
std::wstring TextOr(const Variant& item, std::string_view key, std::wstring_view fallback) {
  std::wstring text = item.GetWStr(key);
  return text.empty() ? std::wstring(fallback) : text;
}

// Takes each row out of its panel before the reference goes; dropping the references alone would
// leave the old rows in the panel beside the new ones. The vector must end empty because
// FillDialInNumbers tells its first row by that.
void RemoveRows(std::vector<hv::Ref<IHVFrame>>& rows) {
  for (const hv::Ref<IHVFrame>& row : rows) {
    if (IHVFrame* const parent = row->GetParent()) parent->DelFrame(row);
  }
  rows.clear();
}

// The "limited offer" badge of the interpretation or the vote row.
void FillLimitFreeBadge(IHVFrame* row, const Variant& values, std::string_view shown_key) {
  hv::helper::SetChildHidden(row, L"limitFrame", !values.GetBool(shown_key));
  SetChildStaticText(row, L"limitText", values.GetStr(kLimitFreeTips));
  SetChildStaticTextColor(
      row, L"limitText",
      util::app::ColorFromUtf8(values.GetStr(kLimitFreeTipsColor), kWhiteFallback));
}

}  // namespace

// For a card of 600, margins of 8 and 12 and a panel of 48, 600 - 8 - 12 - 48 - 32 leaves 500. A
// card of 90 would give -10, which becomes 0 so that the height is never negative.
int DetailsScrollHeight(int card_height, hv::Insets panel_margin, int panel_height) {
  constexpr int kSpare = 32;
  return std::max(0, card_height - panel_margin.top - panel_margin.bottom - panel_height - kSpare);
}

// A password is masked only where its key is present, so the log still shows whether the item had
// one. A value that is not an object is written as it stands.
std::string MeetingItemForLog(const Variant& item) {
  Variant shown = item;
  if (shown.IsObject()) {
    for (const char* secret : {kPassword, kPstnPassword}) {
      if (shown.Has(secret)) shown.Set(secret, "***");
    }
  }
  return framework::VariantToString(shown);
}

void ScheduleCompleteView::SubscribeProperties(Model* model) {
  // The handler keeps the name as a view and outlives this call, so only string literals may be
  // passed, whose characters last as long as the program.
  const auto shown_flag = [this](std::wstring_view name) {
    return [this, name](const Variant& value) { OnShownFlag(name, value); };
  };
  // Each bool, true or false, also folds the full lists of invitees and of hosts. A value of
  // another type changes nothing.
  Subscribe(model, Property::kInviteesShown, [this](const Variant& value) {
    if (!value.IsBool()) return;
    ShowElement(L"InviteMemberFrame", value.AsBool());
    ShowElement(L"InviteFullMemberFrame", false);
    ShowElement(L"HostFullMemberFrame", false);
  });
  Subscribe(model, Property::kLocationShown, shown_flag(L"LocationFrame"));
  Subscribe(model, Property::kDialInShown, shown_flag(L"PstnFrame"));
  Subscribe(model, Property::kDocumentsShown, shown_flag(L"DocumentFrame"));
  Subscribe(model, Property::kDocumentsText, [this](const Variant& text) {
    SetChildButtonText(root_frame(), L"ReviewDocumentBtn", text.AsStr());
    // Kept in the item too, so that what is later sent from meeting_item_ carries the same text.
    if (!meeting_item_.IsNull()) meeting_item_.Set(kDocText, text.AsStr());
  });
  Subscribe(model, Property::kOpenDocuments, &ScheduleCompleteView::OpenDocuments);
  Subscribe(model, Property::kPasswordShown, shown_flag(L"MeetingPasswordFrame"));
  Subscribe(model, Property::kPhonePasswordShown, shown_flag(L"MeetingPstnPasswordFrame"));
  Subscribe(model, Property::kHostsShown, shown_flag(L"HostMemberFrame"));
  Subscribe(model, Property::kMeetingType, &ScheduleCompleteView::OnMeetingType);
  Subscribe(model, Property::kLiveShown, [this](const Variant& live) {
    ShowElement(L"MeetingLiveFrame", live.GetBool(kShowLiveUrl));
  });
  Subscribe(model, Property::kLabels, &ScheduleCompleteView::OnLabels);
  Subscribe(model, Property::kPayTips, &ScheduleCompleteView::OnPayTips);
  Subscribe(model, Property::kShareToCalendar, &ScheduleCompleteView::OnShareToCalendar);
  Subscribe(model, Property::kCalendarLoading,
            [this](const Variant& loading) { calendar_.SetLoading(loading.AsBool()); });
  // The model opens, pauses and closes the dialog through its properties; the confirmed choice
  // travels back to it as kCalendarChosen.
  Subscribe(model, Property::kShowCalendarDialog, [this](const Variant& description) {
    calendar_.Show(root_frame(), description,
                   [this](const Variant& choice) { SendAction(Action::kCalendarChosen, choice); });
  });
  Subscribe(model, Property::kCloseCalendarDialog, [this] { calendar_.Close(); });
  Subscribe(model, Property::kCalendarDialogData,
            [this](const Variant& data) { calendar_.SetData(data); });
  Subscribe(model, Property::kMemberLimit, &ScheduleCompleteView::OnMemberLimit);
  Subscribe(model, Property::kVote, &ScheduleCompleteView::OnVote);
  BindText(model, Property::kInviteesText, L"InviteMemberStatic");
  BindText(model, Property::kHostsText, L"HostMemberStatic");
  Subscribe(model, Property::kLattixInviteesShown, [this](const Variant& value) {
    if (value.IsBool()) ShowElement(L"ExternalUserDetailFrame", value.AsBool());
  });
  Subscribe(model, Property::kLattixHostsShown, shown_flag(L"HostExternalUserDetailFrame"));
  Subscribe(model, Property::kLattixInviteesMore,
            &ScheduleCompleteView::OnExternalLattixCountUpdate);
  BindText(model, Property::kLattixHostsMore, L"HostHasMore");
  Subscribe(model, Property::kLattixInvitees, &ScheduleCompleteView::OnExternalLattixListUpdate);
  Subscribe(model, Property::kLattixHosts, [this](const Variant& value) {
    OnLattixList(lattix_hosts_, value[kAppointedHostList], L"HostExternalUserListFrame",
                 L"HostHasMore");
  });
}

// Sets only the text; whether the label is seen is decided by OnLattixList from the number of
// people.
void ScheduleCompleteView::OnExternalLattixCountUpdate(const Variant& text) {
  if (!text.IsString()) {
    ORVANE_LOG(Error) << "an error occurred.";
    return;
  }
  SetChildStaticText(root_frame(), L"HasMore", text.AsStr());
}

// A value without an array leaves the strip as it was. An empty array goes through and narrows the
// strip to a width of zero.
void ScheduleCompleteView::OnExternalLattixListUpdate(const Variant& value) {
  if (value.IsNull()) {
    ORVANE_LOG(Error) << "pData is nullptr.";
    return;
  }
  if (!value[kInviteListArray].IsArray()) return;
  OnLattixList(lattix_invitees_, value[kInviteListArray], L"ExternalUserListFrame", L"HasMore");
}

// The edit buttons of invitees and hosts send the same action; kUserType tells the model which
// list is meant.
void ScheduleCompleteView::EditInviteeButtonClick() {
  SendAction(Action::kEditInvitees,
             Variant::Object({{kUserType, contract::schedule_search::UserType::kInvitee}}));
}

void ScheduleCompleteView::HostEditInviteeButtonClick() {
  SendAction(Action::kEditInvitees,
             Variant::Object({{kUserType, contract::schedule_search::UserType::kHost}}));
}

// Below the cap, two people make a strip of 2 * 32 = 64 by 36. The width stops growing at
// kMostLattixAvatars, and one person more brings up the label; with exactly that many it stays
// hidden. The strip itself still gets the whole list.
void ScheduleCompleteView::OnLattixList(AvatarStrip& strip, const Variant& people,
                                        std::wstring_view list_frame, std::wstring_view more) {
  constexpr int kMoreFrom = kMostLattixAvatars + 1;
  constexpr int kAvatarWidth = 32;
  constexpr int kRowHeight = 36;
  const int count = static_cast<int>(people.size());
  ShowElement(more, count >= kMoreFrom);
  FindChildFrame(root_frame(), list_frame)
      ->SetSize({std::min(count, kMostLattixAvatars) * kAvatarWidth, kRowHeight});
  strip.SetPeople(people);
}

// Finds the card inside the host's frame instead of loading a skin for it; null when the host has
// no such element.
hv::Ref<IHVFrame> ScheduleCompleteView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  hv::Ref<IHVFrame> card = FindChildFrame(host, kCardRoot);
  if (!card) return nullptr;
  private_card_.BuildFrame(FindChildFrame(card, L"meetinginfoCardspaceFrame"));
  // The compact card may call back after this view is gone, so the weak pointer is tested before
  // `this` is used.
  private_card_.SetCopyCallback([weak = weak_from_this(), this](int) {
    if (!weak.expired()) SendAction(Action::kCodeCopied);
  });
  lattix_invitees_.Create(FindChildFrame(card, L"ExternalUserListFrame"), {}, L"UserListView");
  lattix_hosts_.Create(FindChildFrame(card, L"HostExternalUserListFrame"), {});
  // These stay hidden until there is a meeting to show: UpdateUI brings back one of the two
  // layouts, RelayoutButtonPanel the buttons.
  for (const wchar_t* name : {L"meetinginfoCardspaceFrame", L"normalMeetingInfo", L"ButtonPanel"}) {
    hv::helper::SetChildHidden(card, name, true);
  }
  return card;
}

void ScheduleCompleteView::OnActivate() {
  OnClick(L"JoinButton", &ScheduleCompleteView::Join);
  OnClick(L"InviteButton", [this] {
    ORVANE_LOG(Trace) << "[UI Click] Invite";
    SendAction(Action::kInvite);
  });
  OnClick(L"ModifyButton", &ScheduleCompleteView::Modify);
  OnClick(L"CancelButton", &ScheduleCompleteView::Cancel);
  OnClick(L"PstnJoinButton", [this] {
    ORVANE_LOG(Trace) << "[UI Click] Join by phone";
    SendAction(Action::kJoinByPhone);
  });
  OnClick(L"MoreOptButton", &ScheduleCompleteView::ShowCollapsedButtons);
  OnClick(L"ToggleAllMemberButton",
          [this] { ToggleFullList(L"InviteFullMemberFrame", L"ToggleAllMemberButton"); });
  OnClick(L"HostToggleAllMemberButton",
          [this] { ToggleFullList(L"HostFullMemberFrame", L"HostToggleAllMemberButton"); });
  OnClick(L"ExpandBtn", &ScheduleCompleteView::ToggleInterpreters);
  OnClick(L"ReviewDocumentBtn", [this] { SendAction(Action::kReviewDocuments); });
  OnClick(L"PeroidCountStatic", [this] { SendAction(Action::kOccurrences); });
  OnClick(L"editInviteExternalUserButton", &ScheduleCompleteView::EditInviteeButtonClick);
  OnClick(L"HosteditInviteExternalUserButton", &ScheduleCompleteView::HostEditInviteeButtonClick);
  OnClick(L"MeetLiveUrlBtn", [this] { SendAction(Action::kLiveLink); });
  OnClick(L"PayTipsButton",
          [this] { SendAction(Action::kPayTips, Variant::Object({{kFrom, 1}})); });
  // The bubble shows the text that OnPayTips stored last, and the model is told of the hover.
  On(L"PayTipsIcon", hv::event::kPointerEnter, [this] {
    SendAction(Action::kPayTipsHovered);
    ShowTipsBubble(pay_tips_more_, Find<IHVFrame>(L"PayTipsIcon"), {.up = true});
  });
  On(L"PayTipsIcon", hv::event::kPointerLeave, [this] { HideTipsBubble(); });
  // The compact card's buttons share the handlers of the full layout; its delete button also runs
  // Cancel, so the model gets kCancel for both.
  OnClick(L"CircularAddtoCalendarBtn", &ScheduleCompleteView::AddToCalendar);
  OnClick(L"CircularModifyBtn", &ScheduleCompleteView::Modify);
  OnClick(L"CircularCancelBtn", &ScheduleCompleteView::Cancel);
  OnClick(L"CircularDeleteBtn", &ScheduleCompleteView::Cancel);
  // The flag lets one hover count once: further enter events send nothing until the pointer has
  // left.
  On(L"privatemeetingDescTooltips", hv::event::kPointerEnter, [this] {
    if (!std::exchange(description_hovered_, true)) SendAction(Action::kDescriptionHovered);
  });
  On(L"privatemeetingDescTooltips", hv::event::kPointerLeave,
     [this] { description_hovered_ = false; });
}

// With the item cleared, Cancel, AddToCalendar and OpenInvite return early until the next
// UpdateUI. The document views and the identity page are closed along with the card.
void ScheduleCompleteView::OnDeactivate() {
  meeting_item_ = {};
  DocumentController::GetInstance().CloseAllViews();
  CallPage(page::kIdentityVerification, command::kClose);
}

// False means that the event is not of this view's type and was left alone. kHide is accepted
// without effect, and only kShow goes on below the switch.
bool ScheduleCompleteView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                       const Variant& argument, Variant* /*reply*/) {
  const auto from_window = event.As<Event>();
  if (!from_window) return false;
  ORVANE_LOG(Trace) << "[Receive view event] The type of the event that will be handled is "
                    << event.number();
  switch (*from_window) {
    case Event::kHide:
      return true;
    case Event::kCalendarLoading:
      calendar_.SetLoading(argument.AsBool());
      return true;
    case Event::kAppointmentMade:
      SendAction(Action::kAppointmentMade);
      ShowToastText(PlatformText(L"IDS_SCHEDULE_CALENDAR_OUTLOOK_DONE"));
      return true;
    case Event::kShow:
      break;
  }
  // The model gets the item before Show sends kShow, so it has the meeting when it is asked to
  // show it.
  if (argument.Has(kFromWhere) && argument.Has(kMeetingItem))
    SendAction(Action::kMeetingItem, argument[kMeetingItem]);
  Show(true, argument);
  return true;
}

// Shows the frame but fills nothing: the parameters go to the model, and the contents come back
// through OnUpdate. Hiding is not done here, so a false `show` has no effect.
void ScheduleCompleteView::Show(bool show, const Variant& params) {
  if (!root_frame()) {
    ORVANE_LOG(Error) << "parent_frame_ is nullptr.";
    return;
  }
  if (!show) return;
  if (params.IsNull()) {
    ORVANE_LOG(Error) << "param is nullptr.";
    return;
  }
  SendAction(Action::kShow, params);
  root_frame()->SetHidden(false);
}

void ScheduleCompleteView::OnStateEntered(State state, const Variant& data) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  switch (state) {
    case State::kUpdate:
      if (!data.IsNull()) OnUpdate(data);
      return;
    case State::kError:
      if (!data.IsNull()) OnError(data);
      return;
    case State::kClose:
      SendViewEvent(WindowEvent::kClose);
      return;
  }
  // Reached only with a state that the switch does not list, since its cases all return.
  ORVANE_LOG(Failure) << "Unknown event type";
}

// The order matters. The hidden states of the buttons are set before RelayoutButtonPanel lays them
// out, and SizeDetailsScroll measures that panel afterwards. An update of the same meeting runs
// through all of it too.
void ScheduleCompleteView::UpdateUI(const Variant& item) {
  if (item.IsNull()) {
    ORVANE_LOG(Error) << "param is nullptr.";
    return;
  }
  // The interpreters of another meeting start folded; an update of the same one keeps them as the
  // user left them.
  const bool another_meeting = meeting_item_.GetInt64(kMeetingId) != item.GetInt64(kMeetingId);
  // Replaced only after the comparison above, which would otherwise compare the item with itself.
  meeting_item_ = item;
  // An update closes an open calendar dialog even when the meeting is the same.
  calendar_.Close();
  const bool card_mode = item.GetBool(kCardViewMode);
  ShowElement(L"meetinginfoCardspaceFrame", card_mode);
  ShowElement(L"normalMeetingInfo", !card_mode);
  UpdateButtonPanel(item);
  if (card_mode) private_card_.Update(item);
  RelayoutButtonPanel();
  // The compact card is complete here; what follows fills the full layout, which is hidden in this
  // mode.
  if (card_mode) {
    ORVANE_LOG(Trace) << "card view mode";
    return;
  }
  FillHead(item);
  FillDialInNumbers(item);
  FillDetails(item);
  FillFullList(item, kInviteListText, L"ToggleAllMemberButton", L"InviteFullMemberList",
               L"InviteMemberStatic");
  FillFullList(item, kHostListText, L"HostToggleAllMemberButton", L"HostFullMemberList",
               L"HostMemberStatic");
  SizeDetailsScroll();
  if (item.Has(kLiveEnable))
    SetChildButtonText(root_frame(), L"MeetLiveUrlBtn", item.GetStr(kLiveWatch));
  FillInterpretation(item);
  FillInterpreters(item);
  FillExpandButton(item, another_meeting);
}

void ScheduleCompleteView::ShowElement(std::wstring_view name, bool shown) {
  hv::helper::SetChildHidden(root_frame(), name, !shown);
}

void ScheduleCompleteView::OnShownFlag(std::wstring_view name, const Variant& value) {
  if (value.IsBool()) ShowElement(name, value.AsBool());
}

// The texts are written only for an internal meeting; otherwise the panel is hidden and keeps the
// old ones unseen.
void ScheduleCompleteView::OnMeetingType(const Variant& type) {
  if (!type.IsObject()) return;
  const bool internal = type.GetBool(kIsInternal);
  if (internal) {
    SetChildStaticText(root_frame(), L"MeetingType", type.GetStr(kTitle));
    SetChildStaticText(root_frame(), L"MeetingText", type.GetStr(kDescription));
  }
  ShowElement(L"IneternalMeetingTypePanel", internal);
}

void ScheduleCompleteView::OnLabels(const Variant& labels) {
  SetChildStaticTextsFromVariant(root_frame(), labels, kStaticLabels);
  SetChildButtonTextFromVariant(root_frame(), labels, L"JoinButton", kLabelJoin);
  SetChildButtonTextFromVariant(root_frame(), labels, L"MemberLimitCard", kLabelUpgrade);
  // Kept for ToggleFullList, which swaps them on the buttons of both lists.
  fold_text_ = labels.GetWStr(kLabelFold);
  unfold_text_ = labels.GetWStr(kLabelUnfold);
}

// The compact card repeats the names of the head, so the full card looks in its own frame.
void ScheduleCompleteView::OnPayTips(const Variant& tips) {
  // Hiding leaves the old texts in place. Showing writes the new ones before the frame appears, so
  // the old ones are not seen again.
  if (!tips.GetBool(kVisibility)) return ShowElement(L"PayTipsFrame", false);
  SetChildStaticText(root_frame(), L"PayTipsStatic", tips.GetStr(kDesc));
  SetChildButtonText(root_frame(), L"PayTipsButton", tips.GetStr(kChangePlanText));
  pay_tips_more_ = tips.GetWStr(kDescMore);
  ShowElement(L"PayTipsFrame", true);
}

void ScheduleCompleteView::OnMemberLimit(const Variant& limit) {
  if (!limit.GetBool(kVisibility)) return ShowElement(L"MemberLimitFrame", false);
  SetChildStaticText(root_frame(), L"MemberLimitStatic", limit.GetStr(kMemberLimitDesc));
  SetChildButtonText(root_frame(), L"MemberLimitCard", limit.GetStr(kCapacityCardDesc));
  ShowElement(L"MemberLimitFrame", true);
}

void ScheduleCompleteView::OnVote(const Variant& vote) {
  if (!vote.IsObject()) return;
  const bool shown = vote.GetBool(kShowVoteEntry);
  ShowElement(L"VoteFrame", shown);
  SetChildButtonText(root_frame(), L"ReviewVoteInfo", vote.GetStr(kVoteMessage));
  if (!shown) return;
  // The badge of the vote's own row, beside its link.
  FillLimitFreeBadge(FindChildFrame(root_frame(), L"VoteFrame"), vote, kVoteLimitFreeIcon);
}

void ScheduleCompleteView::FillHead(const Variant& item) {
  const hv::Ref<IHVFrame> root = FindChildFrame(root_frame(), L"normalMeetingInfo");
  SetChildStaticText(root, L"Subject", item.GetStr(kSubject));
  FindChildStatic(root, L"Subject")->SetToolTip(item.GetWStr(kSubject));
  // For a meeting that does not recur, the rule and the count keep their old texts, hidden with
  // their frame.
  const bool periodic = item.GetBool(kShowPeriodInfo);
  ShowElement(L"PeroidFrame", periodic);
  if (periodic) {
    SetChildStaticText(root, L"PeroidDateStatic", item.GetStr(kRecurringRuleText));
    SetChildButtonText(root, L"PeroidCountStatic", item.GetStr(kPeriodDetailText));
  }
  SetChildStaticText(root, L"StartTime", item.GetStr(kStartTime));
  SetChildStaticText(root, L"EndTime", item.GetStr(kEndTime));
  SetChildStaticText(root, L"StartDate", item.GetStr(kStartDate));
  SetChildStaticText(root, L"EndDate", item.GetStr(kEndDate));
  SetChildStaticText(root, L"DurationStatic", item.GetStr(kDuration));
  const std::string zone = item.GetStr(kTimeZoneText);
  SetChildStaticText(root, L"TimeZoneStatic", zone);
  hv::helper::SetChildHidden(root, L"TimeZoneStatic", zone.empty());
  SetChildStaticText(root, L"MeetingStateStatic", item.GetStr(kStateText));
  SetChildStaticTextColor(root, L"MeetingStateStatic",
                          util::app::ColorFromUtf8(item.GetStr(kStateTextColor), kWhiteFallback));
}

void ScheduleCompleteView::FillDialInNumbers(const Variant& item) {
  RemoveRows(dial_in_rows_);
  const hv::Ref<IHVFrame> panel = FindChildFrame(root_frame(), L"PstnNumberPanel");
  if (!panel) return;
  for (const Variant& number : item[kPstnNumbers].AsArray()) {
    const hv::Ref<IHVStatic> row = CreateByXtml<IHVStatic>(kDialInRowSkin, panel);
    if (!row) continue;
    row->SetText(number.GetWStr(kPhoneNumberDisplay));
    // Each row after the first gets the gap: of three numbers the second and third have a top
    // margin of 16. The test looks at the rows made and not at the position in the list, so a
    // first row that fails to load leaves no gap at the top.
    if (!dial_in_rows_.empty()) row->SetMargin(kDialInRowMargin);
    dial_in_rows_.push_back(row);
  }
}

void ScheduleCompleteView::FillDetails(const Variant& item) {
  const hv::Ref<IHVFrame> root = FindChildFrame(root_frame(), L"normalMeetingInfo");
  // The place and the password fall back on the platform's text, the phone password on the one
  // that the item brings.
  const std::wstring none = PlatformText(L"IDS_NONE");
  SetChildStaticText(root, L"MeetingCode", item.GetStr(kFormattedCode));
  FindChildStatic(root, L"Location")->SetText(TextOr(item, kLocation, none));
  FindChildStatic(root, L"MeetingPassword")->SetText(TextOr(item, kPassword, none));
  FindChildStatic(root, L"MeetingPstnPassword")
      ->SetText(TextOr(item, kPstnPassword, item.GetWStr(kTextNone)));
}

// The short label is written only for an empty list; otherwise its text comes from kInviteesText
// or kHostsText, bound in SubscribeProperties.
void ScheduleCompleteView::FillFullList(const Variant& item, std::string_view key,
                                        std::wstring_view toggle, std::wstring_view list,
                                        std::wstring_view short_text) {
  const hv::Ref<IHVButton> button = FindChildButton(root_frame(), toggle);
  const std::string text = item.GetStr(key);
  if (text.empty()) {
    FindChildStatic(root_frame(), short_text)->SetText(PlatformText(L"IDS_NONE"));
    button->SetHidden(true);
    return;
  }
  FindChildEdit(root_frame(), list)->SetText(basalt::ToWide(text));
  if (!button) return;
  button->SetText(PlatformText(L"IDS_EXPAND_ALL"));
  button->SetHidden(false);
}

void ScheduleCompleteView::FillInterpretation(const Variant& item) {
  // An item without the key leaves the row as it is; a false value hides it.
  if (!item.Has(kSiEnable)) return;
  const bool enabled = item.GetBool(kSiEnable);
  ShowElement(L"SimFrame", enabled);
  if (!enabled) return;
  // The vote row uses the same element names, so the search has to start from this row's own
  // frame.
  FillLimitFreeBadge(FindChildFrame(root_frame(), L"SimFrame"), item, kSiLimitFreeIcon);
}

void ScheduleCompleteView::FillInterpreters(const Variant& item) {
  // The old rows go even when the new item has no list, so one meeting does not show another's
  // interpreters.
  RemoveRows(interpreter_rows_);
  const hv::Ref<IHVFrame> panel = FindChildFrame(root_frame(), L"SimListPanel");
  if (!panel || !item.Has(kSiMemberList)) return;
  for (const Variant& interpreter : item[kSiMemberList].AsArray()) {
    const hv::Ref<IHVFrame> row = CreateHVFrameByXtml(kInterpreterRowSkin, panel);
    if (!row) continue;
    // An area of 1 and a number of 5550100 read +1 5550100.
    SetChildStaticText(row, L"SiPhoneStatic",
                       "+" + interpreter.GetStr(kPhoneArea) + " " + interpreter.GetStr(kPhoneNo));
    // The first language goes left and the second right; a third is not shown, and with just one
    // the right label stays as the skin has it.
    const auto languages = interpreter[kLanguageList].AsArray();
    if (languages.size() > 0)
      SetChildStaticText(row, L"LeftLangStatic", languages[0].GetStr(kName));
    if (languages.size() > 1)
      SetChildStaticText(row, L"RightLangStatic", languages[1].GetStr(kName));
    interpreter_rows_.push_back(row);
  }
}

// Titles that the item leaves out keep their earlier values. The button's caption is the only
// record of the fold: for the same meeting it is left alone, so an unfolded list, whose button
// reads collapse_title_, is still unfolded after the update.
void ScheduleCompleteView::FillExpandButton(const Variant& item, bool another_meeting) {
  const hv::Ref<IHVButton> expand = FindChildButton(root_frame(), L"ExpandBtn");
  if (item.Has(kIsCreator)) expand->SetHidden(!item.GetBool(kIsCreator));
  if (item.Has(kSiExpandTitle)) expand_title_ = item.GetWStr(kSiExpandTitle);
  if ((another_meeting || expand->GetText().empty()) && !expand_title_.empty())
    expand->SetText(expand_title_);
  if (item.Has(kSiCollapseTitle)) collapse_title_ = item.GetWStr(kSiCollapseTitle);
  UpdateInterpreterListVisibility();
}

void ScheduleCompleteView::UpdateButtonPanel(const Variant& item) {
  for (const Button& entry : kButtons) {
    const hv::Ref<IHVButton> button = FindChildButton(root_frame(), entry.name);
    if (!button) continue;
    if (entry.hidden_key) button->SetHidden(item.GetBool(entry.hidden_key));
    button->SetText(item.GetWStr(entry.text_key));
  }
  FindChildButton(root_frame(), L"JoinButton")->SetEnabled(item.GetBool(kJoinEnabled));
  const hv::Ref<IHVButton> more = FindChildButton(root_frame(), L"MoreOptButton");
  more->SetText(item.GetWStr(kMoreText));
  // More starts hidden and the collapse is worked out anew, so an update folds away the buttons
  // that the user has brought out.
  more->SetHidden(true);
  collapsed_buttons_.clear();
  // The collapse needs all three. With modifying hidden, for instance, the other two stay in the
  // row and More is not shown.
  const bool all_offered = !item.GetBool(kModifyHidden) && !item.GetBool(kJoinByPhoneHidden) &&
                           !item.GetBool(kCancelHidden);
  if (all_offered && more) {
    // Hidden here whatever the loop above has set, and kept for ShowCollapsedButtons to bring
    // back.
    for (const wchar_t* name : kCollapsibleButtons) {
      if (const hv::Ref<IHVFrame> button = FindChildFrame(root_frame(), name)) {
        button->SetHidden(true);
        collapsed_buttons_.push_back(button);
      }
    }
    more->SetHidden(false);
  }
  ShowElement(L"CircularButtonPanel", item.GetBool(kCardViewMode));
  ShowElement(L"RegularButtonRow", !item.GetBool(kCardViewMode));
  if (item.GetBool(kCardViewMode)) UpdateCardModeButtons(item);
}

void ScheduleCompleteView::UpdateCardModeButtons(const Variant& item) {
  for (const CardModeButton& button : kCardModeButtons) {
    SetChildStaticText(root_frame(), button.label, item.GetStr(button.text_key));
    ShowElement(button.frame, !item.GetBool(button.hidden_key));
  }
}

// Setting the margin again makes the panel lay its buttons out anew after their hidden states
// changed.
void ScheduleCompleteView::RelayoutButtonPanel() {
  const hv::Ref<IHVFrame> panel = FindChildFrame(root_frame(), L"ButtonPanel");
  if (!panel) return;
  panel->SetHidden(false);
  // The first call stores the margin that the panel starts with, and later calls apply that same
  // value, so it cannot drift from one layout to the next.
  if (!std::exchange(button_panel_recorded_, true)) button_panel_margin_ = panel->GetMargin();
  panel->SetMargin(button_panel_margin_);
  panel->UpdateLayout();
}

void ScheduleCompleteView::SizeDetailsScroll() {
  const hv::Ref<IHVFrame> scroll = FindChildFrame(root_frame(), L"ScheduleCompleteScroll");
  const hv::Ref<IHVFrame> panel = FindChildFrame(root_frame(), L"ButtonPanel");
  if (!scroll || !panel) return;
  // The panel's height depends on which buttons are hidden, so it is laid out before its rectangle
  // is read.
  panel->UpdateLayout();
  // In device pixels: the room to spare is 32 of them at any scale.
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT card = root_frame()->GetRect();
  const RECT buttons = panel->GetRect();
  scroll->SetHeight(DetailsScrollHeight(card.bottom - card.top, panel->GetMargin(),
                                        buttons.bottom - buttons.top));
}

void ScheduleCompleteView::UpdateInterpreterListVisibility() {
  const hv::Ref<IHVButton> expand = FindChildButton(root_frame(), L"ExpandBtn");
  // The caption decides. A user who did not create the meeting has the button hidden by
  // FillExpandButton, so the list stays folded for them; with the caption at collapse_title_ the
  // list is shown.
  const bool folded = !expand || expand->IsHidden() || expand->GetText() == expand_title_;
  ShowElement(L"SimListPanel", !folded);
}

// The documents list, for reading, lies over the schedule window, which is covered until the
// list closes.
void ScheduleCompleteView::OpenDocuments(const Variant& arg) {
  const std::shared_ptr<DocumentView> view =
      DocumentController::GetInstance().OpenList(root_frame(), arg);
  CallPage(page::kSchedule, contract::schedule::kDoModal, Variant(true));
  if (view) view->SetEndScheduleModalOnClose();
}

void ScheduleCompleteView::AddToCalendar() {
  ORVANE_LOG(Trace) << "[UI Click] Add to calendar";
  if (meeting_item_.IsNull()) {
    ORVANE_LOG(Error) << "an error occurred.";
    return;
  }
  SendAction(Action::kAddToCalendar,
             Variant::Object({{kOperateFrom, OperateFrom::kCompletionCard}}));
}

// Only Outlook needs the window; the other calendar opens the model's calendar file.
void ScheduleCompleteView::OnShareToCalendar(const Variant& share) {
  if (schedule::OpenInOtherCalendar(*this, share)) return;
  // A null entry sends nothing. An appointment that was made comes back as kAppointmentMade, which
  // OnViewEvent reports with a toast.
  const Variant entry = schedule::OutlookEntryOf(share);
  if (!entry.IsNull()) SendViewEvent(WindowEvent::kAddAppointment, entry);
}

// The nickname is written into meeting_item_ itself, so it also travels with the parameters that
// OnJoinAnswered and OpenInvite build from it. No page opens yet: that waits for the model's kJoin
// answer.
void ScheduleCompleteView::Join() {
  if (!meeting_item_.IsNull())
    meeting_item_.Set(kNickname, basalt::ToUtf8(util::app::GetDefaultNickname()));
  ORVANE_LOG(Trace) << "[UI Click] [Join meeting from schedule complete view] "
                    << "The params for entering meeting are " << MeetingItemForLog(meeting_item_);
  SendAction(Action::kJoin, meeting_item_);
}

// The window receives the whole item, the model only the notice.
void ScheduleCompleteView::Modify() {
  ORVANE_LOG(Trace) << "[Schedule meeting] Modify meeting, the params for schedule meeting are "
                    << MeetingItemForLog(meeting_item_);
  SendViewEvent(WindowEvent::kModify, meeting_item_);
  SendAction(Action::kModify);
}

// Only asks: the card stays until the model answers kCancelled, which closes it through OnUpdate
// or shows the reason through OnError.
void ScheduleCompleteView::Cancel() {
  ORVANE_LOG(Trace) << "[UI Click] Cancel";
  if (meeting_item_.IsNull()) {
    ORVANE_LOG(Error) << "an error occurred.";
    return;
  }
  const int64_t id = meeting_item_.GetInt64(kMeetingId);
  ORVANE_LOG(Trace) << "[Schedule meeting] Cancel scheduled meeting; The id of the meeting that "
                       "will canceled is "
                    << id;
  SendAction(Action::kCancel, Variant(id));
}

void ScheduleCompleteView::ToggleFullList(std::wstring_view frame_name,
                                          std::wstring_view button_name) {
  const hv::Ref<IHVFrame> frame = FindChildFrame(root_frame(), frame_name);
  const hv::Ref<IHVButton> button = FindChildButton(root_frame(), button_name);
  if (!frame || !button) return;
  // The frame's hidden state is the record of the fold, so no flag has to be kept in step when
  // kInviteesShown folds the list.
  const bool unfold = frame->IsHidden();
  frame->SetHidden(!unfold);
  button->SetText(unfold ? fold_text_ : unfold_text_);
  frame->UpdateLayout();
}

void ScheduleCompleteView::ToggleInterpreters() {
  const hv::Ref<IHVButton> expand = FindChildButton(root_frame(), L"ExpandBtn");
  if (!expand) return;
  // A caption of expand_title_ becomes collapse_title_ and the list appears; any other caption
  // goes back to expand_title_ and folds it.
  expand->SetText(expand->GetText() != expand_title_ ? expand_title_ : collapse_title_);
  UpdateInterpreterListVisibility();
}

// The invite window, modal over the schedule window, for the meeting that the card holds.
void ScheduleCompleteView::OpenInvite() {
  constexpr char kJump[] = "[Router jump] The router will jump to ";
  if (!meeting_item_.IsObject()) {
    ORVANE_LOG(Trace) << kJump << "Invite; The params are null";
    return;
  }
  Variant params = meeting_item_;
  // This is a bare address that holds no reference, so the frame must live as long as the invite
  // window uses it.
  params.Set(contract::param::kParentFrame, static_cast<const void*>(root_frame().Get()));
  params.Set(kFromWhere, page::kSchedule);
  ORVANE_LOG(Trace) << "[UI Click] " << kJump << "Invite; The params are "
                    << MeetingItemForLog(params);
  CallPage(page::kInvite, command::kDoModal, params);
}

// The effect lasts until the next UpdateButtonPanel, which may collapse the buttons again. With no
// collapsed buttons this only hides More.
void ScheduleCompleteView::ShowCollapsedButtons() {
  hv::helper::SetChildHidden(root_frame(), L"MoreOptButton", true);
  for (const hv::Ref<IHVFrame>& button : collapsed_buttons_) button->SetHidden(false);
  RelayoutButtonPanel();
}

void ScheduleCompleteView::OnUpdate(const Variant& data) {
  switch (data.GetEnum<Answer>(kAction)) {
    case Answer::kCancelled:
      ORVANE_LOG(Trace) << "[Schedule meeting] Cancel meeting";
      // Unlike the close in OnStateEntered, this one carries the item, so the window learns which
      // meeting it concerns.
      SendViewEvent(WindowEvent::kClose, meeting_item_);
      return;
    case Answer::kJoin:
      return OnJoinAnswered(data);
    case Answer::kRefresh:
      // The data does not fill the card directly: it goes back to the model with the same action
      // that Show sends.
      SendAction(Action::kShow, data);
      return;
    case Answer::kInvite:
      return OpenInvite();
    case Answer::kJoinByPhone:
      CallPage(page::kPstnNumbers, command::kShow);
      return;
    case Answer::kDetails:
      break;
  }
  // Reached for kDetails and for an action that no case lists. The page of phone numbers closes
  // before the card takes the new item.
  CallPage(page::kPstnNumbers, command::kClose);
  UpdateUI(data[kMeetingItem]);
}

void ScheduleCompleteView::OnJoinAnswered(const Variant& data) {
  if (meeting_item_.IsNull()) {
    ORVANE_LOG(Trace) << "[Schedule meeting] meeting_param is empty!!!";
    return;
  }
  Variant params = meeting_item_;
  params.Set(kFromWhere, page::kSchedule);
  // The answer's origin replaces one that the item carries; without it the item's own value stays.
  if (data.Has(kJoinFrom)) params.Set(kJoinFrom, data.GetInt64(kJoinFrom));
  // Only an answer that names the in-meeting page opens it; with another the method ends here and
  // shows nothing.
  if (data.GetStr(kSchemeUrl) != page::kInMeeting) return;
  ORVANE_LOG(Trace) << "[Join meeting from schedule complete view] will jump to in meeting , the "
                       "params are"
                    << MeetingItemForLog(params);
  CallPage(page::kInMeeting, command::kShow, std::move(params));
}

void ScheduleCompleteView::OnError(const Variant& data) {
  switch (data.GetEnum<Answer>(kAction)) {
    case Answer::kJoin:
      ORVANE_LOG(Failure) << "[Join meeting from schedule complete view] Join meeting fail, you "
                             "have already been in a meeting";
      ShowTitleToast(PlatformText(L"IDS_SCHEDULE_JOIN_CONFLICT_TITLE"),
                     PlatformText(L"IDS_SCHEDULE_JOIN_CONFLICT_CONTENT"));
      return;
    case Answer::kCancelled: {
      ORVANE_LOG(Failure) << "[Join meeting from schedule complete view] Cancel meeting fail";
      // The model's message comes first; an empty one gives way to the platform's general text.
      const std::wstring reason =
          TextOr(data, kErrorMessage, PlatformText(L"IDS_CANCEL_MEETING_ERROR_CONTENT"));
      ShowTitleToast(PlatformText(L"IDS_CANCEL_MEETING_ERROR_TITLE"), reason);
      return;
    }
    // Failures of the other actions are not shown to the user.
    default:
      return;
  }
}
