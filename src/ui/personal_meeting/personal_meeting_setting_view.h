#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contract/personal_meeting_setting.h"
#include "ui/schedule/lattix/avatar_strip.h"
#include "uikit/view/refusal_note.h"
#include "uikit/view/view_of.h"

class PersonalMeetingHostSearchView;

// `text` without what `pattern` matches: the characters that a password may not hold. The text as
// it is for an empty pattern, and nothing for one that is no regular expression.
std::optional<std::wstring> FilterPasswordText(const std::wstring& text,
                                               const std::wstring& pattern);

// "password" in the settings that Save sends stands for a secret, which never reaches a log.
std::string DescribeSettingsForLog(const framework::Variant& settings);

// The settings of the user's personal meeting room, a window of its own. It holds no business
// data: the model gives the texts, the values and what a password may not hold, and hears the
// whole set of values on Save. The appointed hosts are chosen in a host box of the directory.
class PersonalMeetingSettingView
    : public ViewOf<contract::personal_meeting_setting::Contract, AppView> {
 public:
  ~PersonalMeetingSettingView() override;

  // Shows the window again and brings it back from the task bar; `params` may carry the
  // watermark's type.
  void ShowWnd(bool show, const Variant& params);
  void SetWatermarkType(int type) { watermark_type_ = type; }
  // The hosts that Lattix's host editor handed back, for the model.
  void OnWorkplaceHostsEdited(const Variant& list);

 private:
  using Membership = contract::personal_meeting_setting::Membership;

  void OnDispose() override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void SubscribeProperties(Model* model) override;

  void MakeHostSearch();
  void OnApplyButtonClick();
  void OnPasswordSwitchChanged();
  void OnPasswordTextChanged();
  void OnMembershipRadioChanged(Membership membership);
  void OnWatermarkTypeClick();
  void OnCopyIdClick();
  void OnHostUserButtonClick();
  void UpdateExternalHostList(const Variant& hosts);
  void OnPreMessage(hv::Message& message);

  void OnMeetingChanged(const Variant& meeting);
  void OnTextsChanged(const Variant& texts);
  void OnUiSwitchUpdated(const Variant& switches);
  void OnAppointedHostsChanged(const Variant& hosts);
  void OnHostTextsChanged(const Variant& texts);
  void ShowPasswordEdit(bool shown);
  void ShowElement(std::wstring_view name, bool shown);
  void SetMembership(Membership membership);
  bool IsChecked(std::wstring_view check) const;
  void SetChecked(std::wstring_view check, bool checked);

  hv::Ref<IHVStandardWin> view_wnd_;
  hv::Ref<IHVEdit> password_edit_;
  uikit::RefusalNote password_note_;
  std::shared_ptr<PersonalMeetingHostSearchView> host_search_;
  AvatarStrip host_strip_{contract::personal_meeting_setting::kMostHostAvatars};
  std::string personal_meeting_id_;
  std::wstring password_prompt_;
  std::wstring password_pattern_;
  Membership membership_ = Membership::kEverybody;
  int watermark_type_ = 0;
  bool screen_watermark_supported_ = false;
  bool workplace_host_mode_ = false;
  bool radio_guard_ = false;
  bool filling_switches_ = false;
};
