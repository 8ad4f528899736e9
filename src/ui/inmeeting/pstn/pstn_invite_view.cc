/*
 * Collects a nickname, a country code and a phone number and sends them to the model as an
 * invitation. A child PstnCountrySearchView handles the code and reports its validity through
 * OnViewEvent; a second child, the contact search, can fill in all three from one record. Leaving
 * the number edit sends kCheck and the button sends kInvite, and the outcome comes back through
 * OnStateEntered, which updates the error texts and the button. BuildFrame must come first, since
 * it finds the controls and creates the country search that the handlers use.
 */
#include "ui/inmeeting/pstn/pstn_invite_view.h"

#include <algorithm>

#include "basalt/i18n.h"
#include "contract/contact_search.h"
#include "hv/edit.h"
#include "ui/inmeeting/pstn/pstn_country_search_view.h"
#include "ui/inmeeting/pstn/pstn_member_search_view.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::phone_invite;
using framework::Variant;

namespace {

constexpr size_t kNicknameWidth = 20;
// An empty field that is not being typed in sits this much lower.
constexpr int kRestingOffset = 25;

hv::Color LineColor(bool error) { return error ? hv::Color(0xFFFF0000) : hv::Color(0x19313652); }

}  // namespace

std::wstring CutNickname(std::wstring_view nickname) {
  return util::app::CutTextByWidth(nickname, kNicknameWidth);
}

PstnInviteView::PstnInviteView() = default;
PstnInviteView::~PstnInviteView() = default;

void PstnInviteView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTexts, &PstnInviteView::OnTextsChanged);
}

hv::Ref<IHVFrame> PstnInviteView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!LoadSkin(L"platformxtml:PstnInviteFrame.xml|PstnInviteFrame", host)) return nullptr;
  nickname_ = Find<IHVEdit>(L"NicknameEdit");
  phone_number_ = Find<IHVEdit>(L"PhoneNumberEdit");
  invite_button_ = Find<IHVButton>(L"PstnInviteButton");
  nickname_->SetPlaceholder(ZRLoadString(L"IDS_PSTN_INVITE_INPUT_NICKNAME"));
  phone_number_->SetPlaceholder(ZRLoadString(L"IDS_PSTN_INVITE_INPUT_PHONE_NUMBER"));
  Find<IHVEdit>(L"CountryCodeSearchEdit")
      ->SetPlaceholder(ZRLoadString(L"IDS_PSTN_INVITE_INPUT_PHONE_COUNTRY_CODE"));
  Find<IHVStatic>(L"PostTipStatic")->SetText(ZRLoadString(L"IDS_PSTN_INVITE_BOTTOM_TIPS"));
  // The child takes over the "CountryCodeFrame" inside this view's frame, so the skin has to be
  // loaded by now.
  country_search_ =
      MakeChild<PstnCountrySearchView>(contract::country_search::kModelId, root_frame());
  return root_frame();
}

void PstnInviteView::OnActivate() {
  On(nickname_, hv::event::kTextChanged, &PstnInviteView::OnNicknameChanged);
  On(phone_number_, hv::event::kTextChanged, &PstnInviteView::OnPhoneNumberChanged);
  On(nickname_, hv::event::kFocusChanged,
     [this](IZRData* data) { OnFieldFocusChange(nickname_, data); });
  On(phone_number_, hv::event::kFocusChanged,
     [this](IZRData* data) { OnFieldFocusChange(phone_number_, data); });
  OnClick(invite_button_, &PstnInviteView::OnInviteClick);
  OnClick(L"MemberSearchButton", &PstnInviteView::OnMemberSearchClick);
  // The invite window shows its tabs in turn; this one starts at the number.
  messages_.AddMessageHandler(root_frame(), hv::MessageId::kHiddenChanged,
                              [this](hv::Message& message) {
                                if (message.shown) phone_number_->SetFocus();
                              });
  // Needed as well as the handler above, which acts only when the visibility changes.
  phone_number_->SetFocus();
}

// For the three input hints, the model's texts replace the resource strings that BuildFrame put
// in.
void PstnInviteView::OnTextsChanged(const Variant& texts) {
  if (!root_frame()) return;
  SetChildStaticTextFromVariant(root_frame(), texts, L"AreaCodeErrorStatic", kErrorText);
  Find<IHVEdit>(L"CountryCodeSearchEdit")->SetPlaceholder(texts.GetWStr(kCodeHint));
  phone_number_->SetPlaceholder(texts.GetWStr(kNumberHint));
  SetChildStaticTextFromVariant(root_frame(), texts, L"InviteMemberTitleStatic", kNicknameTitle);
  nickname_->SetPlaceholder(texts.GetWStr(kNicknameHint));
  SetChildButtonTextFromVariant(root_frame(), texts, L"MemberSearchButton", kContactsButton);
}

// ---- From the user ----------------------------------------------------------------------------

void PstnInviteView::OnNicknameChanged() {
  const std::wstring text = nickname_->GetText();
  const std::wstring cut = CutNickname(text);
  // Text that fits is not written back, so ordinary typing leaves the caret alone.
  if (cut != text) {
    // Steps back over the character that made the text too long, and stays within what is left.
    // With the caret at 21 and 20 characters kept it becomes 20; from 0 it would be -1 and is held
    // at 0.
    const int caret = std::clamp(nickname_->GetSel().start - 1, 0, static_cast<int>(cut.size()));
    nickname_->SetText(cut);
    nickname_->SetSel(caret, caret);
  }
  SetNicknameError({});
}

void PstnInviteView::OnPhoneNumberChanged() {
  // False while OnPhoneNumberSelected writes a contact's number, which is to be shown as the
  // record gives it and not reduced to digits.
  if (phone_edit_live_) {
    const std::wstring digits = hv::helper::FilterEditText(phone_number_, L"[^0-9]");
    invite_button_->SetEnabled(!digits.empty() && country_search_->IsCountryCodeValid());
  }
  SetPhoneNumberError({});
  // The text is no longer the contact's, so OnInviteClick has to take the number from the edit
  // again.
  number_from_contact_ = false;
}

void PstnInviteView::OnFieldFocusChange(IHVEdit* edit, IZRData* data) {
  const bool focused = data->GetBool(L"bFocus");
  hv::Insets margin = edit->GetMargin();
  // The top margin itself records whether the field is raised (0) or resting (kRestingOffset). An
  // empty edit goes from 0 to 25 when it loses the focus and back to 0 when it gains it; one that
  // holds text stays at 0.
  if (!focused && edit->GetText().empty() && margin.top == 0) margin.top = kRestingOffset;
  if (focused && margin.top == kRestingOffset) margin.top = 0;
  edit->SetMargin(margin);
  // Only leaving the phone number asks the model for a check; the nickname just moves.
  if (focused || edit != phone_number_.Get()) return;
  SendAction(Action::kCheck,
             Variant::Object({{kPhoneNumber, util::Utf16ToUtf8(phone_number_->GetText())},
                              {kCountryCode, country_search_->GetDialCountryCode()}}));
}

void PstnInviteView::OnInviteClick() {
  // A contact's record has one number to show and another to send, so the edit's text cannot stand
  // in for the one kept from the record.
  const std::string number =
      number_from_contact_ ? contact_phone_number_ : util::Utf16ToUtf8(phone_number_->GetText());
  // The show code is whatever the edit holds, while the dial code is the last one the country
  // search accepted.
  SendAction(
      Action::kInvite,
      Variant::Object({{kNickname, util::Utf16ToUtf8(nickname_->GetText())},
                       {kShowCountryCode,
                        util::Utf16ToUtf8(Find<IHVEdit>(L"CountryCodeSearchEdit")->GetText())},
                       {kCountryCode, country_search_->GetDialCountryCode()},
                       {kPhoneNumber, number}}));
}

void PstnInviteView::OnMemberSearchClick() {
  // Created on first use and then kept, so a later click just shows the same view as long as it
  // has its frame.
  if (!contact_search_.HasFrame())
    contact_search_ =
        MakeChild<PstnMemberSearchView>(contract::contact_search::kModelId, root_frame());
  contact_search_->Show();
}

bool PstnInviteView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event, const Variant& argument,
                                 Variant* /*reply*/) {
  if (event.Is(PstnCountrySearchView::Event::kValidityChanged)) {
    UpdateInviteButton(argument.AsBool());
  } else if (event.Is(PstnMemberSearchView::Event::kNumberSelected)) {
    OnPhoneNumberSelected(argument);
  }
  return true;
}

void PstnInviteView::OnPhoneNumberSelected(const Variant& record) {
  namespace contact = contract::contact_search;
  if (record.IsNull() || !root_frame()) return;
  SetEditText(nickname_, record.GetWStr(contact::kShowName));
  // Held false only around this one write. OnPhoneNumberChanged then skips its digit filter, and
  // UpdateInviteButton ignores any call.
  phone_edit_live_ = false;
  SetEditText(phone_number_, record.GetWStr(contact::kShowPhoneNumber));
  phone_edit_live_ = true;
  // The same record also carries the country's codes, under the names the country search reads.
  country_search_->SetCountryCode(record);
  phone_number_->SetFocus();
  contact_phone_number_ = record.GetStr(contact::kPhoneNumber);
  // Must follow the write to the number edit: the change event of that write runs
  // OnPhoneNumberChanged, which clears this flag.
  number_from_contact_ = true;
  // Brings the button up to date, since changes to it were held back while the number was being
  // written.
  UpdateInviteButton(country_search_->IsCountryCodeValid());
}

// ---- From the model ---------------------------------------------------------------------------

void PstnInviteView::OnStateEntered(State state, const Variant& data) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  switch (state) {
    case State::kRefused: {
      // An error of any other type shows no message here, but the button is still offered again
      // below.
      const auto type = static_cast<ErrorType>(data.GetInt32(kErrorType));
      if (type == ErrorType::kNickname) SetNicknameError(data.GetWStr(kErrorMessage));
      if (type == ErrorType::kPhoneNumber) SetPhoneNumberError(data.GetWStr(kErrorMessage));
      // The user has to be able to send the corrected entry, so the button comes back unless the
      // number is empty.
      return UpdateInviteButton(true);
    }
    case State::kInvited:
      SetNicknameError({});
      SetPhoneNumberError({});
      SetEditText(nickname_, {});
      SetEditText(phone_number_, {});
      // Both fields have just been emptied, so there is nothing left to send.
      return UpdateInviteButton(false);
    case State::kBusy:
      return UpdateInviteButton(false);
    case State::kNumberError:
      // Shows the message only; unlike kRefused, it leaves the button as it was.
      return SetPhoneNumberError(data.GetWStr(kErrorMessage));
    case State::kReady:
      return UpdateInviteButton(true);
    case State::kCallStatus:
      return;
  }
}

void PstnInviteView::SetEditText(IHVEdit* edit, std::wstring_view text) {
  edit->SetText(text);
  hv::Insets margin = edit->GetMargin();
  // Text set from code raises no focus change, so an emptied field is lowered here, as
  // OnFieldFocusChange does when the user leaves it. A field that has the focus stays raised.
  if (margin.top == 0 && !edit->HasFocus() && text.empty()) {
    margin.top = kRestingOffset;
    edit->SetMargin(margin);
  }
}

void PstnInviteView::UpdateInviteButton(bool allowed) {
  if (!phone_edit_live_ || !invite_button_) return;
  // The caller's word is not enough: UpdateInviteButton(true) still leaves the button disabled
  // while the number is empty.
  invite_button_->SetEnabled(allowed && !phone_number_->GetText().empty());
}

// An empty `error` clears the field: the line gets its normal colour back, and the text and icon
// are hidden.
void PstnInviteView::SetNicknameError(std::wstring_view error) {
  hv::helper::SetBackgroundColor(Find(L"NicknameLine"), LineColor(!error.empty()));
  const auto text = Find<IHVStatic>(L"NicknameErrorStatic");
  text->SetText(error.empty() ? L" " : error);
  text->SetHidden(error.empty());
  Find(L"NicknameErrorIcon")->SetHidden(error.empty());
}

// Works like SetNicknameError, but with no icon to switch.
void PstnInviteView::SetPhoneNumberError(std::wstring_view error) {
  hv::helper::SetBackgroundColor(Find(L"PhoneNumberLine"), LineColor(!error.empty()));
  const auto text = Find<IHVStatic>(L"PhoneNumberErrorStatic");
  text->SetText(error.empty() ? L" " : error);
  text->SetHidden(error.empty());
}
