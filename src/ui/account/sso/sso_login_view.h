#pragma once

#include "contract/sso_login.h"
#include "ui/account/form_view.h"

// What the two single sign-on pages share: one edit, whose every change goes to the model, and the
// buttons around it. `Contract` is the page's: sso_domain's or sso_mail's, which share the actions.
template <class Contract>
class SSOLoginView : public FormViewOf<Contract> {
 protected:
  using Variant = framework::Variant;
  using Model = framework::StatefulViewModel;
  using Property = framework::PropertyOf<Contract>;

  struct Names {
    const wchar_t* skin;
    const wchar_t* edit;
    const wchar_t* underline;
    const wchar_t* other_page_button;
  };

  SSOLoginView(const Names& names, Variant params)
      : names_(names), page_params_(std::move(params)) {}

  void OnActivate() override;
  virtual void UseOtherPage();

  // Has the edit's text follow a property.
  void BindInput(Model* model, Property property);

  hv::Ref<IHVEdit> edit_;
  hv::Ref<IHVButton> sign_in_button_;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  const Names names_;
  const Variant page_params_;
};

extern template class SSOLoginView<contract::sso_domain::Contract>;
extern template class SSOLoginView<contract::sso_mail::Contract>;
