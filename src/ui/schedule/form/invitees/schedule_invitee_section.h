#pragma once

#include <string>
#include <string_view>

#include "contract/schedule_search.h"
#include "ui/schedule/form/schedule_form_section.h"
#include "ui/schedule/lattix/avatar_strip.h"

// Invitees and hosts: the member boxes, the people picked in Lattix with their strips of avatars,
// and the member count with its tips. The form enforces no limit and merges nothing: what is
// picked goes to the model, which answers with the lists to show and their counts. Which of the
// two sources each list comes from is also the model's choice.
class ScheduleInviteeSection : public ScheduleFormSection {
 public:
  explicit ScheduleInviteeSection(ScheduleMeetingView& form);
  ~ScheduleInviteeSection() override;

  // What the request sends: the Lattix list while Lattix is the source (null until the model has
  // given one), and otherwise the member box's.
  Variant GetInviteList() const;
  Variant GetAppointedHostList() const;

  void SubscribeProperties(Model* model) override;
  void BuildFrame() override;
  // Sends the Lattix lists in place of the boxes' where Lattix is the source.
  void CompleteRequest(Variant& request) override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

 private:
  using UserType = contract::schedule_search::UserType;

  // The elements of one list's Lattix source.
  struct StripNames;
  static const StripNames kInviteeNames;
  static const StripNames kHostNames;
  struct Strip {
    UserType user_type;
    const StripNames& names;
    bool mode = false;
    // What the request sends. Kept from every update that carries a list, even while the strip
    // is hidden, so that people removed meanwhile are not sent.
    Variant list;
    AvatarStrip avatars;
  };

  void OnInviteListUiInternalMember(const Variant& value);
  void OnExternalInviteListUpdated(const Variant& state) { UpdateStrip(invitees_, state); }
  void OnExternalHostListUpdated(const Variant& state) { UpdateStrip(hosts_, state); }
  void OnExternalInviteModeChanged(const Variant& mode) { SwitchMode(invitees_, mode); }
  void OnExternalHostModeChanged(const Variant& mode) { SwitchMode(hosts_, mode); }
  void EnsureExternalInviteListView() { EnsureStripList(invitees_); }
  void EnsureExternalHostListView() { EnsureStripList(hosts_); }
  void OnInviteUserButtonClick() { PickFromLattix(UserType::kInvitee); }
  void OnHostUserButtonClick() { PickFromLattix(UserType::kHost); }
  void OnEditInviteExternalUserClick() { EditLattixList(UserType::kInvitee); }
  void OnEditHostExternalUserClick() { EditLattixList(UserType::kHost); }
  void OnMemberCountTipsButtonClick();
  void OnMemberCountUpdated(const Variant& count);
  void OnMemberCountTipsVisible(const Variant& shown);
  void OnMemberCountTipsContent(const Variant& tips);

  void UpdateStrip(Strip& strip, const Variant& state);
  void SwitchMode(Strip& strip, const Variant& mode);
  void EnsureStripList(Strip& strip);
  void PickFromLattix(UserType user_type);
  void EditLattixList(UserType user_type);
  void ShowElement(std::wstring_view name, const Variant& shown);
  Variant ListOf(const Strip& strip, const Variant& box_list) const;

  Strip invitees_;
  Strip hosts_;
  std::string learn_more_value_;
};
