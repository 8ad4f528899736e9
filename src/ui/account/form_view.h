#pragma once

#include <string_view>

#include "contract/account_form.h"
#include "uikit/view/app_view.h"

// The base of the account pages and their fields, whose models decide nearly all that they show.
class FormView : public AppView {
 protected:
  using Field = contract::account_form::Field;

  // For SubscribeProperties: each has the named element follow a property.
  void BindText(Model* model, framework::Id property, const wchar_t* text_or_button);
  void BindPlaceholder(Model* model, framework::Id property, const wchar_t* edit);
  void BindEnabled(Model* model, framework::Id property, const wchar_t* element);
  void BindShown(Model* model, framework::Id property, const wchar_t* element);
  // Opens the property's "url" in the browser.
  void BindLink(Model* model, framework::Id property);

  void SendFieldChange(framework::Id action, Field field, std::string_view content);

  // Colours the named line while the edit has the focus.
  void UnderlineOnFocus(IHVEdit* edit, const wchar_t* line);
  // Enter in an edit inside `fields` runs `submit` while `submit_button` is enabled. An empty
  // `submit` leaves Enter alone, as does one whose button is missing.
  void SubmitOnEnter(IHVFrame* fields, IHVFrame* submit_button, std::function<void()> submit);
  // Tab goes to and fro between the two edits; Shift+Tab still reaches the rest of the page. Enter
  // in either runs `submit` while `submit_button` is enabled, as SubmitOnEnter says.
  void PairEdits(IHVEdit* first, IHVEdit* second, IHVFrame* submit_button,
                 std::function<void()> submit);

  // Runs the captcha dialog, and answers as contract/captcha.h says.
  Variant RunCaptcha(std::string_view url);
  static Variant WithCaptchaProof(Variant request, const Variant& answer);
};
