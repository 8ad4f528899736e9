#include "ui/account/input/phone_input_view.h"

#include "basalt/i18n.h"
#include "contract/phone_input.h"
#include "ui/account/input/field_look.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/text.h"

using namespace contract::phone_input;
namespace country = contract::country_search;
namespace form = contract::account_form;

namespace {

constexpr char kFallbackArea[] = "86";

}  // namespace

void PhoneInputView::SubscribeProperties(Model* model) {
  BindText(model, Property::kTitle, L"PhoneNumberTitle");
  BindPlaceholder(model, Property::kPlaceholder, L"PhoneNumberInputEdit");
  Subscribe(model, Property::kDefaultArea, [this](const Variant& area) {
    SetCountryCode(initial_area_.empty() ? area.AsStr() : initial_area_);
  });
  Subscribe(model, Property::kNumber,
            [this](const Variant& phone) { edit_->SetText(phone.AsWStr()); });
  Subscribe(model, Property::kArea, [this](const Variant& area) { SetCountryCode(area.AsStr()); });
}

hv::Ref<IHVFrame> PhoneInputView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!LoadSkin(L"platformxtml:AccountViewXML/PhoneInputView.xml|PhoneNumberFrame", host)) {
    return nullptr;
  }
  edit_ = Find<IHVEdit>(L"PhoneNumberInputEdit");
  // A number is digits: the rest is refused as it is typed, with a word beside the field.
  edit_->SetDigitsOnly(true);
  note_.Attach(edit_, Find<IHVStatic>(L"PhoneNumberNoteStatic"),
               {.character = ZRLoadString(L"IDS_FIELD_ONLY_DIGITS")});
  clear_button_ = Find<IHVButton>(L"ClearPhoneNumberBtn");

  country_selector_ =
      MakeChild<PstnCountrySearchView>(country::kModelId, root_frame(), {}, country::From::kSignIn,
                                       this, /*load_on_activate=*/false);
  return root_frame();
}

void PhoneInputView::OnActivate() {
  if (!initial_phone_.empty()) {
    edit_->SetText(util::Utf8ToUtf16(initial_phone_));
    ReportNumber(initial_phone_);
  }
  On(edit_, hv::event::kTextChanged, &PhoneInputView::OnTextChanged);
  OnClick(clear_button_, &PhoneInputView::ClearPhoneNumber);
  messages_.AddMessageHandler(edit_, hv::MessageId::kFocusChanged, &PhoneInputView::OnFocusChanged);
  SetViewShown(true);
}

void PhoneInputView::SetCountryCode(std::string_view code) {
  if (!country_selector_) return;
  if (code.starts_with('+')) code.remove_prefix(1);
  country_selector_->SetCountryCode(
      Variant::Object({{country::kShowCode, code.empty() ? kFallbackArea : code}}));
}

std::string PhoneInputView::GetShowCountryCode() const {
  return country_selector_ ? country_selector_->GetShowCountryCode() : std::string();
}

void PhoneInputView::ClearPhoneNumber() {
  edit_->SetText({});
  SendAction(Action::kCleared);
}

void PhoneInputView::OnAreaCodeChanged(const std::string& show_country_code) {
  delegate_->OnAreaCodeChanged(show_country_code);
}

void PhoneInputView::OnTextChanged() {
  const std::string phone = hv::helper::GetEditText(edit_);
  delegate_->OnPhoneNumberChanged(phone);
  UpdateClearButton(clear_button_, edit_);
  ReportNumber(phone);
}

void PhoneInputView::OnFocusChanged(hv::Message& message) {
  PaintUnderline(Find(L"PhoneNumberLine"), message.active);
  UpdateClearButton(clear_button_, edit_, /*focus_lost=*/!message.active);
}

void PhoneInputView::ReportNumber(std::string_view phone) {
  SendAction(Action::kChanged,
             Variant::Object({{form::kContent, phone}, {form::kArea, GetShowCountryCode()}}));
}
