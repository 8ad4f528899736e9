#pragma once

#include <string>

#include "ui/account/form_view.h"

// An account page that ends in the links to the terms of service and the privacy policy, which its
// skin takes from "TermsLinks.xml".
class TermsFormView : public FormView {
 protected:
  // For SubscribeProperties. Every such page's contract has these five properties.
  template <typename Property>
  void BindTerms(Model* model) {
    BindText(model, Property::kServicesText, L"ServicesBtn");
    BindText(model, Property::kAndText, L"AndStatic");
    BindText(model, Property::kPoliciesText, L"PoliciesBtn");
    BindUrls(model, Property::kServicesUrl, Property::kPoliciesUrl);
  }

  void OnActivate() override;

 private:
  void BindUrls(Model* model, framework::Id services, framework::Id policies);

  std::wstring services_url_;
  std::wstring policies_url_;
};
