#pragma once

#include <string>
#include <string_view>

#include "contract/schedule_form.h"
#include "ui/schedule/form/schedule_form_section.h"
#include "uikit/view/refusal_note.h"
#include "uikit/view/view_holder.h"

class CapacityCardView;
struct IHVCheckButton;
struct IHVEdit;
struct IHVLinkStatic;

// The meeting's options: subject and location with their limits, the password with its filter,
// documents, watermark, live streaming, who may join, the waiting room, the internal meeting, the
// vote entry, the pay tips bar, the capacity card and the calendar choice. What the user types or
// switches is stored in the form's working params, or sent to the model at once; the request reads
// the switches themselves.
class ScheduleOptionsSection : public ScheduleFormSection {
 public:
  using Property = contract::schedule_form::Property;

  explicit ScheduleOptionsSection(ScheduleMeetingView& form);
  ~ScheduleOptionsSection() override;

  // The password switch: the edit is shown with it, and the params take its text, or none.
  void SetNeedPassword(bool need);
  // Action kDocumentSetting, with the upload switch and whether a password is set.
  void OpenDocumentSetting(bool click_by_icon);
  // Who may join is a choice of three, which the request sends instead of the signed-in switch.
  bool three_way_membership() const { return three_way_membership_; }
  // A picker still open closes.
  void DisposeCapacityCard();

 private:
  void SubscribeProperties(Model* model) override;
  void BuildFrame() override;
  void OnActivate() override;
  void BindPayTips();
  void OnDeactivate() override;
  void CompleteRequest(Variant& request) override;
  void Prefill(const Variant& meeting) override;

  // Subject and location.
  void OnSubjectChanged();
  void OnSubjectFocusChanged(IZRData* data);
  void ShowClearSubject(bool shown);
  void ClearSubject();
  void OnDefaultSubject(const Variant& subject);
  void ShowSubjectLimit(bool shown);
  void OnLocationChanged();
  // Password.
  void OnPasswordChanged();
  void OnPasswordPattern(const Variant& pattern);
  void TogglePasswordVisible();
  // Switches and entries.
  void OnMeetingLiveUpdated(const Variant& live);
  void OnFaceRecognitionUpdated(const Variant& face);
  void OnMembership(const Variant& three_way);
  void ShowInternalMeetingTip(bool show);
  void OnUpdateInternalMeetingSwitch(const Variant& options);
  void OnPrivateDoc(const Variant& shown);
  void OnOpenDocuments(const Variant& page);
  void OnPrivateDocumentTitle(const Variant& title);
  void OnVoteEntryUpdated(const Variant& vote);
  void OnPayTipsUpdated(const Variant& tips);
  void ClosePayTips();
  void OnCapacityCardState(const Variant& state);
  void OnShowCapacityCard(const Variant& cards);
  CapacityCardView& EnsureCapacityCardView();

  // Shows the element for a true value, hides it for a false one, and ignores other kinds.
  void ShowForBool(std::wstring_view name, const Variant& shown);
  std::string StoredSubject() const;

  hv::Ref<IHVEdit> subject_edit_;
  hv::Ref<IHVControl> clear_subject_;
  hv::Ref<IHVEdit> location_edit_;
  hv::Ref<IHVEdit> password_edit_;
  uikit::RefusalNote password_note_;
  hv::Ref<IHVLinkStatic> pay_tips_text_;
  hv::Ref<IHVFrame> pay_tips_bar_;

  bool subject_prefilled_ = false;
  bool subject_limit_shown_ = false;
  std::wstring password_pattern_;  // Empty: a typed password is taken as it is.
  bool show_meeting_live_ = false;
  bool three_way_membership_ = false;
  ViewHolder<CapacityCardView> capacity_card_view_;
};

// The weight of a subject: 1 for each ASCII letter, 2 for any other UTF-16 unit.
size_t GetSubjectLength(std::wstring_view subject);
// The location as it may be stored: its units while their weight (1 below 0x80, 2 otherwise) is
// below `limit`, and the unit that reaches it, never half of a character.
std::wstring CutLocation(std::wstring_view location, size_t limit);
// The default subject cut to `max_units` units when its weight passes that, never inside a
// character; a `max_units` of 0 leaves it whole.
std::wstring CutDefaultSubject(std::wstring_view subject, size_t max_units);
