#pragma once

#include <memory>
#include <string>

#include "contract/phone_invite.h"
#include "uikit/view/view_holder.h"
#include "uikit/view/view_of.h"

class PstnCountrySearchView;
class PstnMemberSearchView;

// The phone tab of the invite window: the meeting calls the number typed, or a contact's. The call
// button is enabled while there is a number and its country code is known.
class PstnInviteView : public ViewOf<contract::phone_invite::Contract> {
 public:
  PstnInviteView();
  ~PstnInviteView() override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnStateEntered(State state, const Variant& data) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OnTextsChanged(const Variant& texts);
  void OnNicknameChanged();
  void OnPhoneNumberChanged();
  void OnFieldFocusChange(IHVEdit* edit, IZRData* data);
  void OnInviteClick();
  void OnMemberSearchClick();
  void OnPhoneNumberSelected(const Variant& record);

  void SetEditText(IHVEdit* edit, std::wstring_view text);
  void UpdateInviteButton(bool allowed);
  void SetNicknameError(std::wstring_view error);
  void SetPhoneNumberError(std::wstring_view error);

  hv::Ref<IHVEdit> nickname_;
  hv::Ref<IHVEdit> phone_number_;
  hv::Ref<IHVButton> invite_button_;
  ViewHolder<PstnCountrySearchView> country_search_;
  ViewHolder<PstnMemberSearchView> contact_search_;
  bool phone_edit_live_ = true;  // False while the view writes a contact's number.
  bool number_from_contact_ = false;
  std::string contact_phone_number_;
};

// The nickname as the meeting shows it: 20 places wide, counting capitals and all that is not ASCII
// as two; a character is never split.
std::wstring CutNickname(std::wstring_view nickname);
