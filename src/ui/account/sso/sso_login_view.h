#pragma once

#include "ui/account/form_view.h"

// What the two single sign-on pages share: one edit, whose every change goes to the model, and the
// buttons around it.
class SSOLoginView : public FormView {
 protected:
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
  void BindInput(Model* model, framework::Id property);

  hv::Ref<IHVEdit> edit_;
  hv::Ref<IHVButton> sign_in_button_;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  const Names names_;
  const Variant page_params_;
};
