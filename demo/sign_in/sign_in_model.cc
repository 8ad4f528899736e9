/*
 * Remembers the latest content of each field, from which it works out whether a form is filled in
 * and which phone number to verify. The pages it opens and closes are all in the guide's bar.
 */
#include "demo/sign_in/sign_in_model.h"

#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/sign_in/verification.h"

namespace demo {

using namespace contract::account_form;
using contract::navigation_bar::kGuide;

bool SignInModel::NoteChange(const Variant& change, Field secret) {
  fields_[change.GetEnum<Field>(kField)] = change.GetStr(kContent);
  // A field that has not been heard of yet gets an empty entry here and so counts as not filled
  // in.
  return !fields_[Field::kPhone].empty() && !fields_[secret].empty();
}

void SignInModel::SwitchPage(std::string_view from, std::string_view to, const Variant& phone) {
  ClosePage(from, kGuide);
  OpenPage(to, phone, kGuide);
}

void SignInModel::VerifyPhoneFor(std::string_view next_page) {
  // The SMS page tells its country code only once the user has changed it.
  const auto area = fields_.find(Field::kArea);
  // The area was looked up with find, since an empty entry made by operator[] would hide the
  // default country code.
  const auto form =
      Variant::Object({{kPhone, fields_[Field::kPhone]},
                       {kArea, area != fields_.end() ? area->second : Account::kCountryCode},
                       {kNextPage, next_page}});
  const std::string refusal = RefusePhoneNumber(form);
  refusal.empty() ? OpenPage(contract::page::kCheckSmsCode, form, kGuide) : Toast(refusal);
}

}  // namespace demo
