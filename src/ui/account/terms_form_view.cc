/*
 * Keeps the two addresses that the model supplies and opens them when their buttons are clicked.
 */
#include "ui/account/terms_form_view.h"

#include "util/app_system.h"

namespace {

// Given an empty address, the shell would open the current folder.
void OpenLink(const std::wstring& url) {
  if (!url.empty()) util::app::ShellOpen(url);
}

}  // namespace

void TermsFormView::BindUrls(Model* model, framework::Id services, framework::Id policies) {
  Subscribe(model, services, [this](const Variant& url) { services_url_ = url.AsWStr(); });
  Subscribe(model, policies, [this](const Variant& url) { policies_url_ = url.AsWStr(); });
}

void TermsFormView::OnActivate() {
  // The address is read at the click, not captured here, so one that arrives or changes later is
  // used.
  OnClick(L"ServicesBtn", [this] { OpenLink(services_url_); });
  OnClick(L"PoliciesBtn", [this] { OpenLink(policies_url_); });
}
