#pragma once

#include <map>
#include <string>

#include "contract/account_form.h"
#include "demo/account/form_model.h"

namespace demo {

// What the two sign-in pages' models share. Their pages lie in the guide page's navigation bar.
class SignInModel : public FormModel {
 protected:
  using Field = contract::account_form::Field;

  // Keeps what a field holds. Answers whether both the phone number and `secret` are filled in.
  bool NoteChange(const Variant& change, Field secret);

  // Replaces this page by the other, which gets the phone number.
  void SwitchPage(std::string_view from, std::string_view to, const Variant& phone);
  // Has the phone number proved by an SMS code, and then goes on to `next_page`.
  void VerifyPhoneFor(std::string_view next_page);

 private:
  std::map<Field, std::string> fields_;
};

}  // namespace demo
