#include "ui/schedule/form/schedule_meeting_view.h"

#include "contract/schedule_search.h"
#include "ui/schedule/form/interpretation/schedule_interpretation_section.h"
#include "ui/schedule/form/invitees/schedule_invitee_section.h"
#include "ui/schedule/form/options/schedule_options_section.h"
#include "ui/schedule/form/recurrence/schedule_recurrence_section.h"
#include "ui/schedule/form/time/schedule_time_section.h"
#include "ui/schedule/search/schedule_host_search_view.h"
#include "ui/schedule/search/schedule_invite_search_view.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::schedule_form;
using framework::Variant;

namespace {

constexpr wchar_t kFormRoot[] = L"ScheduleView";
constexpr wchar_t kScheduleButton[] = L"ScheduleButton";
constexpr wchar_t kWaitingFrame[] = L"waitingFrame";

}  // namespace

ScheduleMeetingView::ScheduleMeetingView(int modify_from)
    : options_(std::make_unique<ScheduleOptionsSection>(*this)),
      interpretation_(std::make_unique<ScheduleInterpretationSection>(*this)),
      time_(std::make_unique<ScheduleTimeSection>(*this)),
      recurrence_(std::make_unique<ScheduleRecurrenceSection>(*this)),
      invitees_(std::make_unique<ScheduleInviteeSection>(*this)),
      modify_from_(modify_from) {}

ScheduleMeetingView::~ScheduleMeetingView() = default;

template <typename Function>
void ScheduleMeetingView::ForEachSection(Function function) const {
  ScheduleFormSection* const sections[] = {time_.get(), recurrence_.get(), options_.get(),
                                           invitees_.get(), interpretation_.get()};
  for (ScheduleFormSection* section : sections) function(*section);
}

void ScheduleMeetingView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kMaxSubjectLength, [this](const Variant& value) {
    if (!value.IsNull()) max_subject_length_ = value.AsInt64();
  });
  ForEachSection([model](ScheduleFormSection& section) { section.SubscribeProperties(model); });
  schedule_param_ = Variant::Object({{kMeetingId, uint64_t{0}},
                                     {kBeginTime, uint64_t{0}},
                                     {kEndTime, uint64_t{0}},
                                     {kSubject, ""},
                                     {kLocation, ""},
                                     {kPassword, ""},
                                     {kNeedPassword, false},
                                     {kMeetingType, 0},
                                     {kCurrentPeriodId, 0},
                                     {kRecurringType, 0},
                                     {kRecurringDays, 0},
                                     {kUntilType, 0},
                                     {kUntilDate, 0},
                                     {kUntilTimes, 0}});
}

hv::Ref<IHVFrame> ScheduleMeetingView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  const hv::Ref<IHVFrame> form = FindChildFrame(host ? host : parent_frame().Get(), kFormRoot);
  if (!form) return nullptr;
  AdoptFrame(form);
  host_search_view_ = MakeView<ScheduleHostSearchView>(
      orvane::GetAppViewModel(contract::schedule_search::kModelId));
  invite_search_view_ = MakeView<ScheduleInviteSearchView>(
      orvane::GetAppViewModel(contract::schedule_search::kModelId));
  ForEachSection([](ScheduleFormSection& section) { section.BuildFrame(); });
  for (SearchMemberBaseView* box : {static_cast<SearchMemberBaseView*>(invite_search_view_.get()),
                                    static_cast<SearchMemberBaseView*>(host_search_view_.get())}) {
    box->Init(weak_from_this(), form);
    box->OpenSelectContact();
  }
  return form;
}

void ScheduleMeetingView::OnActivate() {
  ForEachSection([](ScheduleFormSection& section) { section.OnActivate(); });
  OnPreMessage(root_frame(), [this](hv::Message& message) { OnFormMessage(message); });
  OnPreMessage(parent_frame(), [this](hv::Message& message) { OnHostMessage(message); });
  activated_once_ = true;
  SendAction(Action::kActivated, Variant::Object());
}

void ScheduleMeetingView::OnDeactivate() {
  ForEachSection([](ScheduleFormSection& section) { section.OnDeactivate(); });
  for (const auto& box : {std::static_pointer_cast<AppBaseView>(invite_search_view_),
                          std::static_pointer_cast<AppBaseView>(host_search_view_)}) {
    if (box) box->Dispose();
  }
  invite_search_view_.reset();
  host_search_view_.reset();
  modify_mode_ = false;
}

void ScheduleMeetingView::Show(bool /*visible*/, const Variant& params) {
  if (!parent_frame()) {
    ORVANE_LOG(Error) << "parent_frame_ is nullptr.";
    return;
  }
  if (params.IsNull()) {
    modify_mode_ = false;
    return;
  }
  if (params.Has(kInviteListArray)) {
    SendAction(Action::kInviteList, params);
    return;
  }
  modify_mode_ = params.Has(kMeetingId);
}

void ScheduleMeetingView::UpdateDocList(const Variant& params) {
  SendAction(Action::kUpdateDocList, params);
}

bool ScheduleMeetingView::OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                                      Variant* reply) {
  const auto own = event.As<Event>();
  if (!own) {
    bool handled = false;
    ForEachSection([&](ScheduleFormSection& section) {
      handled = handled || section.OnViewEvent(sender, event, argument, reply);
    });
    return handled;
  }
  ORVANE_LOG(Trace) << "[Receive view event] The type of the event that will be handled is "
                    << event.number();
  switch (*own) {
    case Event::kShow:
      Show(true, argument);
      return true;
    case Event::kHide:
      Show(false, Variant());
      return true;
    default:
      break;
  }
  ForEachSection(
      [&](ScheduleFormSection& section) { section.OnViewEvent(sender, event, argument, reply); });
  return true;
}

void ScheduleMeetingView::OnStateEntered(State state, const Variant& data) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  SetBusy(state == State::kLoading);
  if (state == State::kFailed) ShowToastText(util::Utf8ToUtf16(data.GetStr(kErrorMessage)));
}

void ScheduleMeetingView::SetBusy(bool busy) {
  is_loading_ = busy;
  hv::helper::SetChildEnabled(root_frame(), kScheduleButton, !busy);
  if (const auto button = FindElement(kScheduleButton)) {
    hv::helper::SetChildHidden(button, kWaitingFrame, !busy);
  }
}

void ScheduleMeetingView::ClosePopups(IHVElement* target) {
  ForEachSection([target](ScheduleFormSection& section) { section.ClosePopups(target); });
}

void ScheduleMeetingView::OnFormMessage(hv::Message& message) {
  if (is_loading_ && (hv::IsPointerMessage(message.id) || hv::IsKeyMessage(message.id))) {
    message.handled = true;
    return;
  }
  if (message.id == hv::MessageId::kLeftDown) ClosePopups(message.sender);
}

void ScheduleMeetingView::OnHostMessage(hv::Message& message) {
  if (message.id != hv::MessageId::kWindowMovedOrSized) return;
  for (SearchMemberBaseView* box : {static_cast<SearchMemberBaseView*>(invite_search_view_.get()),
                                    static_cast<SearchMemberBaseView*>(host_search_view_.get())}) {
    if (box) box->ShowSuggestionPopup(false);
  }
}

void ScheduleMeetingView::SetEditPlaceholder(std::wstring_view name, std::wstring_view text) {
  if (const auto edit = FindElement<IHVEdit>(name)) hv::helper::ApplyEditStyle(edit, text);
}

void ScheduleMeetingView::SetCheckButtonChecked(std::wstring_view name, bool checked) {
  if (const auto button = FindElement<IHVCheckButton>(name)) button->SetChecked(checked);
}

bool ScheduleMeetingView::GetFlagByCheckButton(std::wstring_view name) const {
  const auto button = FindElement<IHVCheckButton>(name);
  if (!button) {
    ORVANE_LOG(Error) << "btn.p is nullptr.";
    return false;
  }
  return button->IsChecked();
}

void ScheduleMeetingView::SendToWindow(WindowEvent event, const Variant& argument) {
  SendViewEvent(event, argument);
}
