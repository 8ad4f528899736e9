#pragma once

#include <string_view>

#include "contract/account_form.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// The base of the account pages and their fields, whose models decide nearly all that they show.
class FormView : public AppView {
 protected:
  using Field = contract::account_form::Field;

  // For SubscribeProperties, beside AppView's bindings: the edit's placeholder follows a property.
  void BindPlaceholder(Model* model, framework::Id property, const wchar_t* edit);
  // Opens the property's contract::account_form::kUrl in the browser.
  void BindLink(Model* model, framework::Id property);

  void SendFieldChange(framework::Id action, Field field, std::string_view content);

  // Colours the named line while the edit has the focus.
  void UnderlineOnFocus(IHVEdit* edit, const wchar_t* line);
  // Enter in an edit inside `fields` runs `submit` while `submit_button` is enabled. An empty
  // `submit` leaves Enter alone, as does one whose button is missing.
  void SubmitOnEnter(IHVFrame* fields, IHVFrame* submit_button, std::function<void()> submit);
  // Tab goes from the first edit straight to the second, past the buttons of the first field, and
  // from the second on to the rest of the page. Enter in either runs `submit` while
  // `submit_button` is enabled, as SubmitOnEnter says.
  void PairEdits(IHVEdit* first, IHVEdit* second, IHVFrame* submit_button,
                 std::function<void()> submit);

  // Runs the captcha dialog, and answers as contract/captcha.h says.
  Variant RunCaptcha(std::string_view url);
  static Variant WithCaptchaProof(Variant request, const Variant& answer);
};

// A form page that speaks its model's contract: the helpers above then take only its enums.
// `Base` is FormView or one derived from it.
template <class Contract, class Base = FormView>
class FormViewOf : public ViewOf<Contract, Base> {
 public:
  using ViewOf<Contract, Base>::ViewOf;
  using ViewOf<Contract, Base>::BindText;
  using ViewOf<Contract, Base>::BindEnabled;
  using ViewOf<Contract, Base>::BindShown;

 protected:
  using Action = framework::ActionOf<Contract>;
  using Property = framework::PropertyOf<Contract>;
  using Model = framework::StatefulViewModel;

  void BindPlaceholder(Model* model, Property property, const wchar_t* edit) {
    Base::BindPlaceholder(model, framework::Id(property), edit);
  }
  void BindLink(Model* model, Property property) { Base::BindLink(model, framework::Id(property)); }
  void SendFieldChange(Action action, contract::account_form::Field field,
                       std::string_view content) {
    Base::SendFieldChange(framework::Id(action), field, content);
  }
};
