#pragma once

#include <string>
#include <vector>

#include "contract/schedule_complete.h"
#include "ui/schedule/cards/calendar_choice.h"
#include "ui/schedule/cards/schedule_private_card.h"
#include "ui/schedule/lattix/avatar_strip.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// The card of a scheduled meeting, in the schedule window: what the meeting is, and the buttons to
// join it, invite to it, modify, cancel and join it by phone. Its elements are those of
// "scheduleCompleteView" in the window's frame; it makes only the rows of dial-in numbers and
// interpreters. The window shows and hides it with Event, and hears WindowEvent from it.
class ScheduleCompleteView : public ViewOf<contract::schedule_complete::Contract, AppView> {
 public:
  // From the window.
  enum class Event {
    kShow = 1,
    kHide = 2,
    kCalendarLoading = 3,  // Bool: the calendar dialog waits for the export.
    kAppointmentMade = 4,
  };
  // To the window.
  enum class WindowEvent {
    kModify = 1,  // The meeting item: show the form filled from it.
    kClose = 3,   // The meeting item, or none: close the schedule page.
    // The calendar entry, with kToRecipients and kMessage: export it to the calendar program.
    kAddAppointment = 5,
  };

  // The window's show params: kFromWhere and kMeetingItem.
  void Show(bool show, const Variant& params);
  // Fills the card from a meeting item of the model.
  void UpdateUI(const Variant& item);

 private:
  // The rest stand behind "HasMore" and "HostHasMore".
  static constexpr int kMostLattixAvatars = 4;

  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;
  void OnStateEntered(State state, const Variant& data) override;

  void ShowElement(std::wstring_view name, bool shown);
  void OnShownFlag(std::wstring_view name, const Variant& value);
  void OnMeetingType(const Variant& type);
  void OnLabels(const Variant& labels);
  void OnPayTips(const Variant& tips);
  void OnMemberLimit(const Variant& limit);
  void OnVote(const Variant& vote);
  void OnExternalLattixCountUpdate(const Variant& text);
  void OnExternalLattixListUpdate(const Variant& value);
  void EditInviteeButtonClick();
  void HostEditInviteeButtonClick();
  // The invitees' or the hosts' avatars of people picked in Lattix.
  void OnLattixList(AvatarStrip& strip, const Variant& people, std::wstring_view list_frame,
                    std::wstring_view more);

  void FillHead(const Variant& item);
  void FillDialInNumbers(const Variant& item);
  void FillDetails(const Variant& item);
  void FillFullList(const Variant& item, std::string_view key, std::wstring_view toggle,
                    std::wstring_view list, std::wstring_view short_text);
  void FillInterpretation(const Variant& item);
  void FillInterpreters(const Variant& item);
  void FillExpandButton(const Variant& item, bool another_meeting);
  void UpdateButtonPanel(const Variant& item);
  void UpdateCardModeButtons(const Variant& item);
  void RelayoutButtonPanel();
  void SizeDetailsScroll();
  void UpdateInterpreterListVisibility();

  void OnShareToCalendar(const Variant& share);
  void OpenDocuments(const Variant& arg);
  void AddToCalendar();
  void Join();
  void Modify();
  void Cancel();
  void ToggleFullList(std::wstring_view frame, std::wstring_view button);
  void ToggleInterpreters();
  void ShowCollapsedButtons();
  void OpenInvite();

  void OnUpdate(const Variant& data);
  void OnJoinAnswered(const Variant& data);
  void OnError(const Variant& data);

  Variant meeting_item_;
  AvatarStrip lattix_invitees_{kMostLattixAvatars};
  AvatarStrip lattix_hosts_{kMostLattixAvatars};
  SchedulePrivateCardSubView private_card_;
  CalendarChoice calendar_;
  bool description_hovered_ = false;
  std::vector<hv::Ref<IHVFrame>> dial_in_rows_;
  std::vector<hv::Ref<IHVFrame>> interpreter_rows_;
  std::vector<hv::Ref<IHVFrame>> collapsed_buttons_;
  std::wstring expand_title_;
  std::wstring collapse_title_;
  // The texts of the two full-list toggles, from kLabels.
  std::wstring fold_text_;
  std::wstring unfold_text_;
  std::wstring pay_tips_more_;
  bool button_panel_recorded_ = false;
  hv::Insets button_panel_margin_;
};

// The height of the details' scroll area in a card of `card_height`: what the button panel leaves
// above it, less 32 pixels.
int DetailsScrollHeight(int card_height, hv::Insets panel_margin, int panel_height);

// The meeting item as the log may show it: the meeting's passwords are left out.
std::string MeetingItemForLog(const framework::Variant& item);
