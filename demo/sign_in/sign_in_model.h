#pragma once

#include <functional>
#include <string>

#include "contract/account_form.h"
#include "demo/core/model.h"

namespace demo {

// What the two sign-in pages' models share. Their pages lie in the guide page's navigation bar.
class SignInModel : public Model {
 protected:
  using Field = contract::account_form::Field;
  using Check = std::string (*)(const Variant& form);

  // Keeps what a field holds. Answers whether both the phone number and `secret` are filled in.
  bool NoteChange(const Variant& change, Field secret);

  // Takes as long as a server would. A refusal by `check` is shown, and the page stays as it is.
  void Submit(const Variant& form, Check check, std::function<void()> on_accepted);
  // Replaces this page by the other, which gets the phone number.
  void SwitchPage(std::string_view from, std::string_view to, const Variant& phone);
  // Has the phone number proved by an SMS code, and then goes on to `next_page`.
  void VerifyPhoneFor(std::string_view next_page);

 private:
  std::map<Field, std::string> fields_;
  bool busy_ = false;
};

}  // namespace demo
