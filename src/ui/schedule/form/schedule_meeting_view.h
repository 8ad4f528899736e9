#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "contract/schedule_form.h"
#include "ui/controller/scheme_router_manager.h"
#include "uikit/element/element_helpers.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

class ScheduleFormSection;
class ScheduleHostSearchView;
class ScheduleInterpretationSection;
class ScheduleInviteSearchView;
class ScheduleInviteeSection;
class ScheduleOptionsSection;
class ScheduleRecurrenceSection;
class ScheduleTimeSection;

// The form in which the user schedules a meeting or changes one. It has no skin of its own: the
// schedule window holds "ScheduleForm.xml|ScheduleView" and builds the form in the frame around
// it; the window shows it with Event::kShow and hears WindowEvent from it. The form keeps what
// every section shares (the request's working params, the meeting being changed, the busy state)
// and hands the rest to its sections, which find their elements and bind their events through
// the surface below.
class ScheduleMeetingView : public ViewOf<contract::schedule_form::Contract, AppView>,
                            public SchemeRouterDelegate {
 public:
  // From the window and from the form's own child views.
  enum class Event {
    kShow = 1,            // The controller's params, or none for a new meeting.
    kHide = 2,            // The window shows the completion card: the form leaves modify mode.
    kCalendarDone = 4,    // The appointment that the form asked for is written.
    kLanguageChosen = 5,  // From the interpretation section's language list.
    kAreaCodeChosen = 6,  // From its area-code list.
    kCountryCodeChecked = 7,
    kHostsPicked = 8,      // The host box's picks, sent as {kUserType: 1, kInviteList}.
    kMembersPicked = 9,    // A member box's picks, sent as they are.
    kMembersChanged = 10,  // The Schedule button may change.
    kCapacityCardChosen = 11,
  };
  // To the window.
  enum class WindowEvent {
    kClose = 2,          // Another page took over: the window closes.
    kCalendarShare = 4,  // {kToRecipients, kMessage, ...}: write the appointment to Outlook.
  };

  // `modify_from` is the controller's "modify_from": 3 lets a card's modify scene through.
  explicit ScheduleMeetingView(int modify_from = 1);
  ~ScheduleMeetingView() override;

  // `params` of the null kind start a new meeting.
  void Show(bool visible, const Variant& params);
  void set_modify_from(int modify_from) { modify_from_ = modify_from; }
  int modify_from() const { return modify_from_; }
  // The documents page's "update_doc_list", which the window hands on.
  void UpdateDocList(const Variant& params);
  // Fills the form from a meeting that the user modifies, and keeps it for the request.
  void UpdateModifyInfo(const Variant& meeting);

  // ---- For the sections

  // "ScheduleView": the root of the form's elements.
  const hv::Ref<IHVFrame>& form_frame() const { return root_frame(); }
  // An element under "ScheduleView", or null when the skin lacks it.
  template <typename Interface = IHVFrame>
  hv::Ref<Interface> FindElement(std::wstring_view name) const {
    return FindChild<Interface>(root_frame(), name);
  }
  // Binds an element's event until the form is deactivated. A missing element binds nothing.
  template <typename Handler>
  void OnElementEvent(IHVElement* element, int event, Handler handler) {
    events_.AddEventHandler(element, event, std::move(handler));
  }
  template <typename Handler>
  void OnElementEvent(std::wstring_view name, int event, Handler handler) {
    OnElementEvent(FindElement(name).Get(), event, std::move(handler));
  }
  // Sees every message on its way down to `frame` and its descendants; a handler may mark it
  // handled. One listener per frame: adding replaces the frame's last.
  template <typename Handler>
  void OnPreMessage(IHVElement* frame, Handler handler) {
    messages_.AddPreListener(frame, std::move(handler));
  }
  template <typename Handler>
  void SubscribeProperty(Model* model, Property property, Handler handler) {
    Subscribe(model, property, std::move(handler));
  }

  Variant& schedule_param() { return schedule_param_; }
  // The meeting being changed, as its last prefill gave it; null kind for a new meeting.
  const Variant& meeting_param() const { return meeting_param_; }
  bool modify_mode() const { return modify_mode_; }
  bool is_loading() const { return is_loading_; }
  // False during the sections' first OnActivate, true from then on.
  bool activated_once() const { return activated_once_; }

  // The member boxes, which the invitee section fills; null until the frame is built.
  ScheduleInviteSearchView* invite_search_view() const { return invite_search_view_.get(); }
  ScheduleHostSearchView* host_search_view() const { return host_search_view_.get(); }

  ScheduleOptionsSection& options() const { return *options_; }
  ScheduleInterpretationSection& interpretation() const { return *interpretation_; }
  ScheduleTimeSection& time() const { return *time_; }
  ScheduleRecurrenceSection& recurrence() const { return *recurrence_; }
  ScheduleInviteeSection& invitees() const { return *invitees_; }

  // Who may join: 0 all, 1 signed-in users only, 2 members of the enterprise.
  int membership_type() const { return membership_type_; }
  // Checks the radio of who may join, and only it; a type that no radio has changes nothing.
  void CheckMembership(int type);
  uint32_t watermark_type() const { return watermark_type_; }
  void set_watermark_type(uint32_t type) { watermark_type_ = type; }
  bool support_watermark_type() const { return support_watermark_type_; }
  const std::wstring& internal_meeting_tip() const { return internal_meeting_tip_; }
  int64_t max_subject_length() const { return max_subject_length_; }

  // A missing element is skipped; a missing check button reads unchecked.
  void SetEditPlaceholder(std::wstring_view name, std::wstring_view text);
  void SetCheckButtonChecked(std::wstring_view name, bool checked);
  bool GetFlagByCheckButton(std::wstring_view name) const;
  // What the member boxes hold. A list that the invitee section takes from the workplace picker
  // replaces these in the request (CompleteRequest).
  Variant GetInviteList() const;
  Variant GetAppointedHostList() const;

  // Tells the window.
  void SendToWindow(WindowEvent event, const Variant& argument = {});
  // Brings the end of the form into view, as after a row was added there.
  void ScrollToEnd();
  void RevealRefusedField(std::string_view key);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnSchemeRouterEvent(const SchemeRouterEvent& event) override;

  void OnUiDataUpdated(const Variant& data);
  void OnMeetingInfoUpdated(const Variant& meeting);
  void OnCalendarShare(const Variant& share);
  void ShowElement(std::wstring_view name, const Variant& shown);
  void BindElements();
  void OnMembershipChecked(std::wstring_view name, bool checked);
  void OnCompleteButtonClick();
  Variant MakeRequest();
  void SelectCalendar();
  void FocusSubject();

  void SetBusy(bool busy);
  void ClosePopups(IHVElement* target);
  void OnFormMessage(hv::Message& message);
  void OnHostMessage(hv::Message& message);
  bool PassesArrowKey(const hv::Message& message) const;
  void CloseSuggestions();

  template <typename Function>
  void ForEachSection(Function function) const;

  std::unique_ptr<ScheduleOptionsSection> options_;
  std::unique_ptr<ScheduleInterpretationSection> interpretation_;
  std::unique_ptr<ScheduleTimeSection> time_;
  std::unique_ptr<ScheduleRecurrenceSection> recurrence_;
  std::unique_ptr<ScheduleInviteeSection> invitees_;

  ViewHolder<ScheduleInviteSearchView> invite_search_view_;
  ViewHolder<ScheduleHostSearchView> host_search_view_;

  Variant schedule_param_ = Variant::Object();
  Variant meeting_param_;
  bool modify_mode_ = false;
  int modify_from_ = 1;
  bool is_loading_ = false;
  bool activated_once_ = false;
  int membership_type_ = 0;
  uint32_t watermark_type_ = 0;
  int64_t max_subject_length_ = 0;
  bool support_watermark_type_ = false;
  std::wstring internal_meeting_tip_;
  bool radio_guard_ = false;
  bool first_fill_ = true;
  // The last values of the calendar properties.
  std::wstring calendar_app_name_;
  Variant calendar_request_;
};
